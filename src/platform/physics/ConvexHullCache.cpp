/*
 * Maps a mesh's vertex list to the points of a simpler convex hull, computing it once per distinct
 * list. PointsFor hashes the list, compares the stored sources under that hash, and runs simplify
 * only on a miss. Entries are not removed, so returned references stay valid as long as the cache
 * lives.
 */
#include "platform/physics/ConvexHullCache.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/physics/BulletConvert.h"

namespace platform {

namespace {

struct Entry {
    std::vector<Vector3> source;
    std::vector<btVector3> points;
};

// A multimap, since two different lists may share a hash; each then keeps its own entry.
std::unordered_multimap<size_t, std::unique_ptr<Entry>>& cache() {
    static std::unordered_multimap<size_t, std::unique_ptr<Entry>> entries;
    return entries;
}

size_t hashOf(const std::vector<Vector3>& v) {
    // FNV-1a over the coordinates' bytes: equal vertex lists hash equal.
    size_t h = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(v.data());
    for (size_t i = 0; i < v.size() * sizeof(Vector3); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

bool same(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    // Bytes are compared, just as they are hashed: 0.0 and -0.0 count as different, which costs an
    // extra entry but never gives a wrong hull.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vector3)) == 0;
}

std::vector<btVector3> simplify(const std::vector<Vector3>& vertices) {
    btConvexHullShape full;
    // Passing false puts off the bounding box, which is worked out once after the last point.
    for (const Vector3& p : vertices) full.addPoint(bt::ToBt(p), false);
    full.recalcLocalAabb();
    full.setMargin(0);  // sample the points themselves, not the points pushed out by a margin
    btShapeHull hull(&full);
    std::vector<btVector3> out;
    // Fewer than four points cannot enclose a volume.
    if (hull.buildHull(0) && hull.numVertices() >= 4) {
        out.assign(hull.getVertexPointer(), hull.getVertexPointer() + hull.numVertices());
    } else {
        // Flat or degenerate: keep every point, as an unsimplified hull would.
        for (const Vector3& p : vertices) out.push_back(bt::ToBt(p));
    }
    return out;
}

}  // namespace

const std::vector<btVector3>& ConvexHullCache::PointsFor(const std::vector<Vector3>& vertices) {
    const size_t h = hashOf(vertices);
    auto [from, to] = cache().equal_range(h);
    for (auto it = from; it != to; ++it)
        if (same(it->second->source, vertices)) return it->second->points;
    auto e = std::make_unique<Entry>();
    e->source = vertices;
    e->points = simplify(vertices);
    return cache().emplace(h, std::move(e))->second->points;
}

size_t ConvexHullCache::size() { return cache().size(); }

}  // namespace platform
