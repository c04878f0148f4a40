#pragma once

#include "engine/draw/Canvas.h"

#include <span>

namespace Engine {

// The triangles of a stamp: sliced, cut to its clip, and split where a soft clip begins to fade.
class Mesh {
public:
    struct Vertex {
        // In pixels from the target's bottom left corner.
        Vec2 position;
        Vec2 uv;
        float alpha = 1;
    };

    // How many pixels one unit of the stamp's artwork covers, along the axis where that is more.
    static float ShownScale(const Stamp& stamp);

    // For a texture that spans `textureArea` of the artwork, at `textureScale` pixels a unit.
    void Build(const Stamp& stamp, const Rect& textureArea, float textureScale);

    // Three to a triangle.
    std::span<const Vertex> Vertices() const { return vertices; }

private:
    void AddPicture(const Stamp& stamp, const Rect& textureArea);
    void AddQuad(const Affine& toPixels, const Rect& local, const Rect& uv, const ClipArea& clip);

    std::vector<Vertex> vertices;
};

} // namespace Engine
