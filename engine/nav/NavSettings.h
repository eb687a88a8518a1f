#pragma once
// How the navigation mesh is baked. The defaults suit a walker in the school:
// 0.4 units from any wall (so a 1.5-unit doorway keeps a 0.7-unit lane), able
// to step over a threshold but not onto a desk. Clearance is counted in whole
// cells, so an opening needs about two cells more than agentHeight: with 1.8
// every doorway whose lintel is 2.0 or higher stays open.
namespace engine {

struct NavSettings {
    // Voxel size across and up. Coarser builds faster; 0.2 still resolves
    // walls 0.2 units thick and doorways 1.5 units wide.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    // Clearance a walker needs. The radius is rounded up to whole cells.
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlopeDegrees = 45.0f;
    // Walk areas smaller than this (in square units) are dropped: crumbs
    // between furniture legs, not rooms.
    float minRegionArea = 0.5f;
    // The edge of the level is split into tiles of this many cells so the bake
    // can run on several threads.
    int tileCells = 128;
};

}  // namespace engine
