// Text drawing: colour spans, CJK glyphs, the box clip, and layouts that follow their content.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/render/CairoHandles.h"
#include "runtime/text/TextField.h"
#include "tests/runtime/render/RenderFixture.h"

namespace {

using namespace rendertest;

// Puts text fields and sprite labels on the fixture's stage, draws it and counts the pixels that
// pass a colour or alpha test. The field helper adds its field to the stage at once, so a later
// draw() shows it. Expected ink is checked with loose lower bounds and blank areas with exact
// zeros, which keeps the tests from resting on exact glyph shapes. One test leaves the stage out
// and asks Pango whether the font list covers Chinese.
class TextRenderTest : public RenderFixture {
 protected:
  std::shared_ptr<rt::TextField> field(const std::string& html, double w = 200, double h = 60) {
    auto t = rt::make<rt::TextField>();
    t->boxWidth = w;
    t->boxHeight = h;
    t->defaultTextFormat.size = 24;
    t->setHtmlText(html);
    stage().addChild(t);
    return t;
  }
  // Counts drawn pixels in a region that satisfy a test.
  static int count(const rt::Canvas& c, int x0, int y0, int x1, int y1,
                   const std::function<bool(std::uint32_t)>& test) {
    int n = 0;
    // x1 and y1 are left out, so the regions 0 to 60 and 60 to 300 share no column.
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (test(c.pixel(x, y))) ++n;
    return n;
  }
  static bool drawn(std::uint32_t p) { return alphaOf(p) > 128; }
  static bool green(std::uint32_t p) {
    return alphaOf(p) > 200 && channel(p, 8) > 200 && channel(p, 16) < 60 && channel(p, 0) < 60;
  }
  static bool black(std::uint32_t p) {
    // The alpha test is needed here: an untouched transparent pixel has zero in its colour
    // channels and would otherwise count as black.
    return alphaOf(p) > 200 && channel(p, 8) < 60 && channel(p, 16) < 60 && channel(p, 0) < 60;
  }
};

TEST_F(TextRenderTest, ColourSpanDrawsInItsColourAndTheRestInTheFieldColour) {
  field("black <font color = '#00FF00'>GREEN</font>");
  rt::Canvas c = draw();
  EXPECT_GT(count(c, 0, 0, 200, 60, green), 20);
  EXPECT_GT(count(c, 0, 0, 200, 60, black), 20);
}

TEST_F(TextRenderTest, CjkTextDrawsGlyphs) {
  field("你好世界");
  EXPECT_GT(count(draw(), 0, 0, 200, 60, drawn), 50);
}

TEST_F(TextRenderTest, FontFamiliesCoverCjk) {
  rt::PangoContextPtr context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  rt::LayoutPtr layout(pango_layout_new(context.get()));
  rt::FontDescriptionPtr font(pango_font_description_from_string(rt::fontFamilies("sans").c_str()));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), "你好，世界", -1);
  // Pango draws a box for a character that no font covers, so counting pixels would not notice a
  // missing glyph.
  EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.get()), 0);
}

TEST_F(TextRenderTest, TextIsClippedToItsBox) {
  // Twenty wide letters at size 24 on one unwrapped line run far beyond 60 pixels, so a missing
  // clip would show.
  auto t = field("WWWWWWWWWWWWWWWWWWWW", 60, 40);
  t->wordWrap = false;
  rt::Canvas c = draw();
  EXPECT_GT(count(c, 0, 0, 60, 40, drawn), 20);
  EXPECT_EQ(count(c, 60, 0, 300, 60, drawn), 0);
}

TEST_F(TextRenderTest, ChangedContentIsDrawnAfreshAndLayoutsAreShared) {
  auto t = field("<font color='#00FF00'>GREEN</font>");
  EXPECT_GT(count(draw(), 0, 0, 200, 60, green), 20);
  // A second draw with nothing changed must reuse the layout, so the count below stays at one.
  draw();
  EXPECT_EQ(renderer.text().cachedLayouts(), 1u);
  t->setHtmlText("<font color='#000000'>GREEN</font>");
  rt::Canvas c = draw();
  EXPECT_EQ(count(c, 0, 0, 200, 60, green), 0);
  EXPECT_GT(count(c, 0, 0, 200, 60, black), 20);
}

TEST_F(TextRenderTest, LabelTextIsCentredInItsBox) {
  auto s = rt::make<rt::Sprite>();
  s->graphics().drawLabel(0, 0, 200, 100, "12", 0x000000, 30);
  stage().addChild(s);
  rt::Canvas c = draw();
  // The box's centre is (100, 50), so the ink must reach the 40 by 40 square around it.
  EXPECT_GT(count(c, 80, 30, 120, 70, drawn), 20);
  EXPECT_EQ(count(c, 0, 0, 200, 20, drawn), 0);
  EXPECT_EQ(count(c, 0, 0, 60, 100, drawn), 0);
}

}  // namespace
