/*
 * Keeps the canvases in one vector sorted back to front and routes each pointer by its id. A press
 * walks that vector from the top and records the canvas that took it in captured_; moves and the
 * lift follow that record instead of testing for a hit again. The record is a weak pointer, so a
 * capture alone never keeps a canvas alive.
 */
#include "engine/ui/CanvasStack.h"

#include <algorithm>

namespace engine::ui {

void CanvasStack::Add(std::shared_ptr<Canvas> canvas, int sortOrder) {
    if (!canvas) return;
    // Drops an earlier entry first, so a canvas added again has one entry and counts as the newest
    // among equal orders.
    Remove(*canvas);
    canvas->SetScreenSize(screen_);
    if (!canvas->font() && defaultFont_) canvas->SetFont(defaultFont_);
    entries_.push_back({std::move(canvas), sortOrder, addedCount_++});
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.added < b.added;
    });
}

void CanvasStack::Remove(const Canvas& canvas) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.canvas.get() == &canvas; }),
                   entries_.end());
}

std::vector<Canvas*> CanvasStack::Ordered() const {
    std::vector<Canvas*> out;
    for (const Entry& e : entries_) out.push_back(e.canvas.get());
    return out;
}

void CanvasStack::SetScreenSize(Vector2 pixels) {
    screen_ = pixels;
    for (const Entry& e : entries_) e.canvas->SetScreenSize(pixels);
}

// Null when the id has no record or its canvas is gone; the move or lift is then ignored.
Canvas* CanvasStack::Owner(int pointerId) const {
    auto it = captured_.find(pointerId);
    if (it == captured_.end()) return nullptr;
    auto canvas = it->second.lock();
    return canvas.get();
}

bool CanvasStack::PointerDown(Vector2 position, int pointerId) {
    // Copy: a press handler may add or remove canvases.
    auto entries = entries_;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->canvas->Raycast(position)) continue;
        captured_[pointerId] = it->canvas;
        it->canvas->PointerDown(position, pointerId);
        return true;
    }
    return false;
}

void CanvasStack::PointerMove(Vector2 position, int pointerId) {
    if (Canvas* c = Owner(pointerId)) c->PointerMove(position, pointerId);
}

void CanvasStack::PointerUp(Vector2 position, int pointerId) {
    if (Canvas* c = Owner(pointerId)) c->PointerUp(position, pointerId);
    // Forgotten even if the canvas is gone, so the id starts its next press without an owner.
    captured_.erase(pointerId);
}

Canvas* CanvasStack::Focused() const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->canvas->focusedInputField()) return it->canvas.get();
    return nullptr;
}

}  // namespace engine::ui
