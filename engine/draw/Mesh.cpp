/*
 * Turns one stamp into a list of textured triangles in pixel space. Build starts the list afresh
 * and sends the stamp through one of two paths: a picture is divided into nine cells, each
 * stretched on its own, while other artwork becomes a single quad. Both end in AddQuad, which
 * transforms the corners, cuts the quad to the clip and gives each vertex its fade. A span from
 * Vertices is good until the next Build, which refills the same storage.
 */
#include "engine/draw/Mesh.h"

#include "engine/draw/PictureData.h"

#include <array>

namespace Engine {
namespace {

using Vertex = Mesh::Vertex;

// Convex. A quad gains at most one corner from each of the four sides that cut it; the rest is room for rounding.
struct Polygon {
    std::array<Vertex, 16> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) {
        // A corner past the sixteenth is dropped instead of being written beyond the array.
        if (count < corners.size())
            corners[count++] = corner;
    }
};

// The part where `sign * (coordinate - limit)` is not negative.
Polygon Cut(const Polygon& polygon, int axis, float limit, float sign) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        // The index wraps, so the last side runs back to corner 0.
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float before = sign * (from.position[axis] - limit);
        const float after = sign * (to.position[axis] - limit);
        if (before >= 0)
            kept.Add(from);
        // Strictly negative, so a corner lying exactly on the line is kept once above and does not
        // yield a crossing too. With distances 3 and -1, t is 3 / 4.
        if (before * after < 0) {
            const float t = before / (before - after);
            Vertex crossing{from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t};
            // Set outright, since interpolation may miss the limit by a rounding error and leave a
            // seam between neighbouring cells.
            crossing.position[axis] = limit;
            kept.Add(crossing);
        }
    }
    return kept;
}

Polygon Cut(Polygon polygon, const Rect& window) {
    for (const int axis : {0, 1})
        polygon = Cut(Cut(polygon, axis, window.min[axis], 1), axis, window.max[axis], -1);
    return polygon;
}

// The four lines each way that part a rectangle into nine cells.
struct Grid {
    std::array<Vec2, 4> lines;

    // Borders of 8 and 12 in a width of 10 get a fit of 0.5 and become 4 and 6, so the two inner
    // lines coincide. The tiny lower limit avoids dividing by zero when there are no borders.
    Grid(const Rect& rect, Vec2 lowBorder, Vec2 highBorder) {
        // Borders that do not fit shrink until they meet.
        const Vec2 fit = glm::min(rect.Size() / glm::max(lowBorder + highBorder, 1e-9f), 1.0f);
        lines = {rect.min, rect.min + lowBorder * fit, rect.max - highBorder * fit, rect.max};
    }

    static constexpr int CELLS = 9;
    Rect Cell(int index) const {
        const int column = index % 3;
        const int row = index / 3;
        return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    }
};

// Where `part` of `from` lies when `from` is stretched over `to`.
Rect Map(const Rect& part, const Rect& from, const Rect& to) {
    // Divides by the size of `from`, which must not be zero along either axis.
    const auto map = [&](Vec2 point) { return glm::mix(to.min, to.max, (point - from.min) / from.Size()); };
    return {map(part.min), map(part.max)};
}

// Rises linearly from 0 at an edge of the soft window to 1 at the softness inside it. The axes
// multiply: halfway in on both gives 0.25. An axis without softness does not fade.
float Fade(const ClipArea& clip, Vec2 position) {
    const Vec2 inside = glm::min(position - clip.softWindow.min, clip.softWindow.max - position);
    const auto along = [&](int axis) {
        return clip.softness[axis] > 0 ? glm::clamp(inside[axis] / clip.softness[axis], 0.0f, 1.0f) : 1.0f;
    };
    return along(0) * along(1);
}

Vec2 AxisScales(const Affine& toPixels) {
    return {glm::length(Vec2(toPixels.x)), glm::length(Vec2(toPixels.y))};
}

// Text is only sharp when its pixels fall on the target's, so an upright one at its own scale is nudged onto them.
Affine SnappedToPixels(const Affine& toPixels, float textureScale) {
    // The origin is left out of the comparison, so snapping moves the stamp by up to half a pixel
    // each way. Rotation, or a scale that is off by more than a trace, keeps the transform as it
    // was.
    const Affine exact{{textureScale, 0, 0}, {0, textureScale, 0}, {0, 0, 1}, glm::round(toPixels.origin)};
    const float error = glm::length(Vec2(toPixels.x - exact.x)) + glm::length(Vec2(toPixels.y - exact.y));
    return error < textureScale * 0.005f ? exact : toPixels;
}

constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

} // namespace

float Mesh::ShownScale(const Stamp& stamp) {
    Vec2 scale = AxisScales(stamp.toPixels);
    if (const PictureData* picture = stamp.picture) {
        const Vec2 borders = picture->lowBorder + picture->highBorder;
        // An axis with borders keeps its artwork at 1 / ppu, however long the rectangle. One
        // without is stretched: 100 units shown over 250 count 2.5 times.
        for (const int axis : {0, 1})
            scale[axis] *= borders[axis] > 0 ? 1 / stamp.ppu : stamp.rect.Size()[axis] / picture->size[axis];
    }
    return std::max(scale.x, scale.y);
}

void Mesh::Build(const Stamp& stamp, const Rect& textureArea, float textureScale) {
    vertices.clear();
    if (stamp.picture)
        AddPicture(stamp, textureArea);
    else
        AddQuad(SnappedToPixels(stamp.toPixels, textureScale), textureArea, WHOLE_TEXTURE, stamp.clip);
}

void Mesh::AddPicture(const Stamp& stamp, const Rect& textureArea) {
    const PictureData& picture = *stamp.picture;
    const Grid source({Vec2(0), picture.size}, picture.lowBorder, picture.highBorder);
    const Grid target(stamp.rect, picture.lowBorder / stamp.ppu, picture.highBorder / stamp.ppu);
    for (int index = 0; index < Grid::CELLS; ++index) {
        const Rect to = target.Cell(index);
        if (to.IsEmpty())
            continue;
        // Between borders that touch in the picture, the line where they meet is what stretches.
        Rect from = source.Cell(index);
        // The minimum width also keeps Map from dividing by zero when it goes back from `to` to
        // `from`.
        from.max = glm::max(from.max, from.min + 0.01f);

        // Only the part that the texture covers is drawn. The texture coordinates are then worked
        // out backwards from what is left of `local`, so hiding part of a cell crops the artwork
        // and does not squeeze it.
        const Rect inked = from.Intersection(textureArea);
        const Rect local = Map(inked, from, to).Intersection(stamp.shown);
        if (!inked.IsEmpty() && !local.IsEmpty())
            AddQuad(stamp.toPixels, local, Map(Map(local, to, from), textureArea, WHOLE_TEXTURE), stamp.clip);
    }
}

void Mesh::AddQuad(const Affine& toPixels, const Rect& local, const Rect& uv, const ClipArea& clip) {
    Polygon quad;
    // The corners go round the quad in order, as both Cut and the fan rely on neighbours being
    // adjacent.
    quad.Add({toPixels.Point({local.min, 0}), uv.min});
    quad.Add({toPixels.Point({local.max.x, local.min.y, 0}), {uv.max.x, uv.min.y}});
    quad.Add({toPixels.Point({local.max, 0}), uv.max});
    quad.Add({toPixels.Point({local.min.x, local.max.y, 0}), {uv.min.x, uv.max.y}});

    const auto addFan = [&](const Polygon& polygon) {
        // Five corners give three triangles around corner 0; fewer than three give none.
        for (std::size_t last = 2; last < polygon.count; ++last) {
            for (const std::size_t index : {std::size_t{0}, last - 1, last}) {
                Vertex& vertex = vertices.emplace_back(polygon.corners[index]);
                vertex.alpha = Fade(clip, vertex.position);
            }
        }
    };

    const Rect bounds = toPixels.Bounds(local);
    const Grid fade(clip.softWindow, clip.softness, clip.softness);
    // A quad wholly within the middle cell and the hard window needs no cutting.
    const Rect clear = fade.Cell(Grid::CELLS / 2).Intersection(clip.window);
    if (clear.Contains(bounds.min) && clear.Contains(bounds.max))
        return addFan(quad);
    // Alpha is interpolated between vertices, so a quad must be split where the fade begins.
    // Unsplit, one that just fills a soft window would have alpha 0 at all four corners and
    // vanish.
    for (int index = 0; index < Grid::CELLS; ++index) {
        const Rect window = fade.Cell(index).Intersection(clip.window);
        if (!window.Intersection(bounds).IsEmpty())
            addFan(Cut(quad, window));
    }
}

} // namespace Engine
