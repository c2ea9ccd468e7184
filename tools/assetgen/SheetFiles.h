#pragma once

// The texture files the generator writes and the game loads: square layers
// of straight-alpha RGBA8 pixels, one file per sheet.
struct SheetFile {
    char const* name;
    int size; // pixels along each side of a layer
    int layers;
};

inline constexpr SheetFile atlasFile{"textures.lz4", 2048, 4};
inline constexpr SheetFile dinFontFile{"font_din.lz4", 320, 1};
inline constexpr SheetFile comicFontFile{"font_comic.lz4", 576, 1};
// In the order the manifest lists them.
inline constexpr SheetFile sheetFiles[] = {atlasFile, dinFontFile, comicFontFile};
