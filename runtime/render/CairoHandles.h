/*
 * Gives each Cairo, Pango and GLib object a unique_ptr alias that releases it exactly once. A
 * single stateless deleter serves them all, with the overload chosen by pointer type. wrapPixels
 * is the exception in ownership: its handle owns the surface but not the memory under it.
 */
#pragma once
// Owning handles for the Cairo, Pango and GLib objects the renderer keeps.
#include <memory>

#include <cairo.h>
#include <pango/pangocairo.h>

namespace rt {

struct CairoDeleter {
  void operator()(cairo_t* p) const { cairo_destroy(p); }
  void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
  void operator()(PangoFontDescription* p) const { pango_font_description_free(p); }
  void operator()(PangoAttrList* p) const { pango_attr_list_unref(p); }
  void operator()(PangoLayout* p) const { g_object_unref(p); }
  void operator()(PangoContext* p) const { g_object_unref(p); }
};

using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, CairoDeleter>;
using AttrListPtr = std::unique_ptr<PangoAttrList, CairoDeleter>;
using LayoutPtr = std::unique_ptr<PangoLayout, CairoDeleter>;
using PangoContextPtr = std::unique_ptr<PangoContext, CairoDeleter>;

// An image surface over pixels owned elsewhere (premultiplied ARGB32, stride = width * 4).
inline SurfacePtr wrapPixels(std::uint32_t* pixels, int width, int height) {
  // The pixel buffer must outlive the surface and must not be reallocated meanwhile. A width of
  // 100 gives rows of 400 bytes with no padding.
  return SurfacePtr(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                        CAIRO_FORMAT_ARGB32, width, height, width * 4));
}

}  // namespace rt
