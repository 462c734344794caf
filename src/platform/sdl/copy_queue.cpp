/*
 * Holds back drawings on a surface and replays them in bands of rows. Each request is cut to its
 * clip to learn which target rows it can touch, and one with nothing left adds no entry. Pictures
 * and coverages are held by pointer, while a coverage's colours are copied into one shared array.
 * drawOnto() tells the kinds of entry apart by which of their fields are set.
 */
#include "platform/sdl/copy_queue.h"

#include <algorithm>
#include <limits>

namespace platform::sdl {

void CopyQueue::copy(const PixelRuns& runs, PixelBox part, int x, int y, PixelBox clip,
                     bool opaque) {
    const PixelBox box = runs.copiedBox(part, x, y, clip);
    if (box.w <= 0 || box.h <= 0) return;
    entries_.push_back({&runs, part, x, y, clip, opaque, 0, box.y, box.y + box.h, {}, {}, nullptr});
}

void CopyQueue::stretch(const PixelRuns& runs, PixelBox part, PixelBox to, PixelBox clip,
                        Stretch way) {
    const int top = std::max(to.y, clip.y), bottom = std::min(to.y + to.h, clip.y + clip.h);
    const int left = std::max(to.x, clip.x), right = std::min(to.x + to.w, clip.x + clip.w);
    if (top >= bottom || left >= right) return;
    // The test above passes only when `to` has a width above 0, which is what marks the entry as a
    // stretch in drawOnto().
    entries_.push_back(
        {&runs, part, 0, 0, clip, way == Stretch::Copy, 0, top, bottom, to, way, nullptr});
}

void CopyQueue::cover(const Coverage& coverage, PixelBox clip, const std::uint32_t* argb,
                      std::size_t count) {
    const int top = std::max(coverage.top, clip.y);
    const int bottom = std::min(coverage.bottom, clip.y + clip.h);
    if (top >= bottom || clip.w <= 0) return;
    // Kept as an index because a later cover() may make the array move.
    const auto first = static_cast<std::uint32_t>(colours_.size());
    colours_.insert(colours_.end(), argb, argb + count);
    entries_.push_back(
        {nullptr, {}, 0, 0, clip, false, first, top, bottom, {}, Stretch::Copy, &coverage});
}

void CopyQueue::fill(PixelBox box, PixelBox clip, std::uint32_t pixel, bool blended) {
    const int top = std::max(box.y, clip.y), bottom = std::min(box.y + box.h, clip.y + clip.h);
    const int left = std::max(box.x, clip.x), right = std::min(box.x + box.w, clip.x + clip.w);
    if (top >= bottom || left >= right) return;
    entries_.push_back({nullptr, box, 0, 0, clip, !blended, pixel, top, bottom, {}, {}, nullptr});
}

void CopyQueue::drawOnto(SDL_Surface& target) {
    int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    for (const Entry& e : entries_) {
        top = std::min(top, e.top);
        bottom = std::max(bottom, e.bottom);
    }
    // Bands start at the topmost row drawn, so rows 10 to 149 go as 10-73, 74-137 and 138-149.
    // With no entries, top stays above bottom and nothing runs.
    for (int y0 = top; y0 < bottom; y0 += kBandRows) {
        const int y1 = std::min(y0 + kBandRows, bottom);
        for (const Entry& e : entries_) {
            if (e.top >= y1 || e.bottom <= y0) continue;
            // The clip cut to the band's rows.
            const int clip_top = std::max(e.clip.y, y0);
            // Only the clip changes from band to band; the position stays, so the bands join up.
            const PixelBox clip{e.clip.x, clip_top, e.clip.w,
                                std::min(e.clip.y + e.clip.h, y1) - clip_top};
            // The order of the tests matters: a stretch also has runs and must be caught before
            // the plain copy, and a coverage has none, like a fill.
            if (e.coverage)
                e.coverage->blendOnto(target, clip, colours_.data() + e.pixel);
            else if (e.to.w > 0)
                e.runs->stretchOnto(target, e.part, e.to, clip, e.way, columns_);
            else if (e.runs)
                e.runs->copyOnto(target, e.part, e.x, e.y, clip, e.opaque);
            else if (e.opaque)
                fillOnto(target, e.part, clip, e.pixel);
            else
                blendFillOnto(target, e.part, clip, e.pixel);
        }
    }
    entries_.clear();
    colours_.clear();
}

}  // namespace platform::sdl
