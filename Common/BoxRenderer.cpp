/*
 * Creates and releases the buffers and pipeline for up to capacity boxes, four vertices and six
 * indices each. The indices never change and are uploaded once, while the vertex buffer starts
 * empty and is meant for streaming. capacity is read only by init, so it has to be set before that
 * call.
 */
#include "Common/BoxRenderer.h"

#include <cstddef>
#include <vector>

void BoxRenderer::init(gfx::ShaderDesc const* shaderDesc) {
    // Two triangles per box: 4k+2, 4k+1, 4k, 4k, 4k+3, 4k+2.
    std::vector<uint16_t> indices;
    // With 128 boxes this makes 768 indices into 512 vertices. Indices are 16 bits wide, so
    // capacity can't exceed 16384, whose last vertex is 65535.
    for (int k = 0; k < capacity; ++k)
        for (int offset : {2, 1, 0, 0, 3, 2})
            indices.push_back(uint16_t(4 * k + offset));

    gfx::BufferDesc vertices;
    vertices.size = size_t(capacity) * 4 * sizeof(Vertex);
    vertices.usage = gfx::Usage::Stream;
    vertices.label = "box-vertices";
    bindings.vertexBuffers[0] = gfx::makeBuffer(vertices);

    gfx::BufferDesc index;
    index.type = gfx::BufferType::Index;
    index.size = indices.size() * sizeof(uint16_t);
    index.data = indices.data();
    index.label = "box-indices";
    bindings.indexBuffer = gfx::makeBuffer(index);

    gfx::PipelineDesc desc;
    desc.shader = gfx::makeShader(*shaderDesc);
    desc.strides[0] = sizeof(Vertex);
    // Attribute numbers and formats have to agree with the shader's inputs, and the offsets follow
    // Vertex.
    desc.attributes[0] = {gfx::VertexFormat::Float2, 0, offsetof(Vertex, vertex)};
    desc.attributes[1] = {gfx::VertexFormat::Float2, 0, offsetof(Vertex, position)};
    desc.attributes[2] = {gfx::VertexFormat::Float2, 0, offsetof(Vertex, size)};
    desc.attributes[3] = {gfx::VertexFormat::Float, 0, offsetof(Vertex, cornerRadius)};
    desc.attributes[4] = {gfx::VertexFormat::Float, 0, offsetof(Vertex, borderWidth)};
    // The four bytes of a packed colour reach the shader as four values from 0 to 1.
    desc.attributes[5] = {gfx::VertexFormat::UByte4N, 0, offsetof(Vertex, fillColor)};
    desc.attributes[6] = {gfx::VertexFormat::UByte4N, 0, offsetof(Vertex, borderColor)};
    desc.attributes[7] = {gfx::VertexFormat::Float2, 0, offsetof(Vertex, glow)};
    desc.indexType = gfx::IndexType::UInt16;
    desc.blend = gfx::Blend::Alpha;
    desc.label = "box-pipeline";
    pipeline = gfx::makePipeline(desc);
}

void BoxRenderer::destroy() {
    gfx::destroyBuffer(bindings.vertexBuffers[0]);
    gfx::destroyBuffer(bindings.indexBuffer);
    gfx::destroyPipeline(pipeline);
    // Cleared so that no destroyed handle stays behind in the public fields.
    bindings = {};
    pipeline = {};
}
