/*
 * Builds one shared vertex list holding a box, a ball, a rod and a cone one after another, and
 * notes where each begins and how long it is. Make runs the four builders in turn through a Writer
 * that appends to the list; the triangles are unindexed, so shared corners are repeated. They are
 * wound counter-clockwise seen from outside.
 */
#include "app/render/FigureMeshes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace app {

namespace {
constexpr float kTau = 6.2831853f;
// Few sides: the figures are low-poly on purpose, and cheap on a phone.
constexpr int kSides = 10, kRings = 6;

struct Writer {
    std::vector<float>& out;
    void Vertex(glm::vec3 p, glm::vec3 n) { out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z}); }
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 na, glm::vec3 nb, glm::vec3 nc) {
        Vertex(a, na);
        Vertex(b, nb);
        Vertex(c, nc);
    }
    // The normal follows the order of the corners, so swapping two of them turns it to the other
    // side.
    void Flat(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        Triangle(a, b, c, n, n, n);
    }
};

void Box(Writer& w) {
    const glm::vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (glm::vec3 n : axes) {
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        glm::vec3 c = n * 0.5f, a = c - u * 0.5f - v * 0.5f, b = c + u * 0.5f - v * 0.5f,
                  d = c + u * 0.5f + v * 0.5f, e = c - u * 0.5f + v * 0.5f;
        w.Triangle(a, b, d, n, n, n);
        w.Triangle(a, d, e, n, n, n);
    }
}

// Rings climb from the south pole at ring 0 to the north pole at ring 6, 30 degrees apart, at
// radius 1. Ball uses the point as the normal and half of it as the position.
glm::vec3 OnBall(int ring, int side) {
    float lat = kTau * 0.5f * float(ring) / kRings - kTau * 0.25f;
    float lon = kTau * float(side) / kSides;
    return {std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
}

void Ball(Writer& w) {
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSides; ++s) {
            glm::vec3 a = OnBall(r, s), b = OnBall(r, s + 1), c = OnBall(r + 1, s + 1), d = OnBall(r + 1, s);
            // At a pole one edge of the patch shrinks to a point, so the triangle that would have
            // no area is left out.
            if (r > 0) w.Triangle(a * 0.5f, c * 0.5f, b * 0.5f, a, c, b);
            if (r + 1 < kRings) w.Triangle(a * 0.5f, d * 0.5f, c * 0.5f, a, d, c);
        }
}

glm::vec3 Around(int side, float y, float radius) {
    float a = kTau * float(side) / kSides;
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

void Rod(Writer& w) {
    for (int s = 0; s < kSides; ++s) {
        glm::vec3 a = Around(s, -0.5f, 0.5f), b = Around(s + 1, -0.5f, 0.5f), c = Around(s + 1, 0.5f, 0.5f),
                  d = Around(s, 0.5f, 0.5f);
        glm::vec3 na = glm::normalize(glm::vec3(a.x, 0, a.z)), nb = glm::normalize(glm::vec3(b.x, 0, b.z));
        w.Triangle(a, c, b, na, nb, nb);
        w.Triangle(a, d, c, na, na, nb);
        w.Flat({0, 0.5f, 0}, c, d);
        w.Flat({0, -0.5f, 0}, a, b);
    }
}

void Cone(Writer& w) {
    const glm::vec3 tip{0, 0.5f, 0};
    for (int s = 0; s < kSides; ++s) {
        glm::vec3 a = Around(s, -0.5f, 0.5f), b = Around(s + 1, -0.5f, 0.5f);
        w.Flat(a, tip, b);
        w.Flat({0, -0.5f, 0}, a, b);
    }
}
}  // namespace

FigureMeshes FigureMeshes::Make() {
    FigureMeshes m;
    Writer w{m.vertices};
    void (*makers[])(Writer&) = {Box, Ball, Rod, Cone};
    // The builders' order must match the values of FigureShape, by which FigurePass looks the
    // ranges up. The box fills vertices 0 to 35, so the ball starts at 36.
    for (size_t i = 0; i < m.shapes.size(); ++i) {
        int first = static_cast<int>(m.vertices.size() / 6);
        makers[i](w);
        m.shapes[i] = {first, static_cast<int>(m.vertices.size() / 6) - first};
    }
    return m;
}

}  // namespace app
