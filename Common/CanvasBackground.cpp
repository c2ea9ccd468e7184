/*
 * Uploads one fixed quad from -1 to 1 on both axes and builds an alpha-blended pipeline for it,
 * with destroy releasing the buffers and the pipeline.
 */
#include "Common/CanvasBackground.h"

void CanvasBackground::init(gfx::ShaderDesc const* shaderDesc) {
    gfx::BufferDesc vertices;
    vertices.size = sizeof corners;
    // Corners and indices are copied from the members here, so changing them after init has no
    // effect on what was uploaded.
    vertices.data = corners.data();
    vertices.label = "canvas-vertices";
    bindings.vertexBuffers[0] = gfx::makeBuffer(vertices);

    gfx::BufferDesc index;
    index.type = gfx::BufferType::Index;
    index.size = sizeof indices;
    index.data = indices.data();
    index.label = "canvas-indices";
    bindings.indexBuffer = gfx::makeBuffer(index);

    gfx::PipelineDesc desc;
    desc.shader = gfx::makeShader(*shaderDesc);
    desc.strides[0] = sizeof(Vector2);
    desc.attributes[0] = {gfx::VertexFormat::Float2, 0, 0};
    desc.indexType = gfx::IndexType::UInt16;
    desc.blend = gfx::Blend::Alpha;
    desc.label = "canvas-pipeline";
    pipeline = gfx::makePipeline(desc);
}

void CanvasBackground::destroy() {
    gfx::destroyBuffer(bindings.indexBuffer);
    gfx::destroyBuffer(bindings.vertexBuffers[0]);
    gfx::destroyPipeline(pipeline);
    bindings = {};
    pipeline = {};
}
