#pragma once
// A fingerprint of what the renderer would draw: every object it would visit, with its
// transform, alpha, mask, vector look, text, bitmap pixels and button state, and the order of
// the children. Any visible change (a property set by code, a child added, removed or moved, a
// clip entering a frame, new text) changes it; while it stays the same a new drawing would give
// the same image, so the window draws only when it changes. Display objects expose their
// properties as plain fields, so this reads them instead of waiting for setters to report.
// Hidden objects and masks are skipped as the renderer skips them; walking is much cheaper than
// drawing (no pixels except the bitmaps' are touched).
#include <cstdint>

namespace rt {

class Stage;

std::uint64_t displaySignature(const Stage& stage);

}  // namespace rt
