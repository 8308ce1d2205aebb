/*
 * Ties the washroom's clicks to named flags and the flags to its picture. The rows of a hotspot
 * are tried from the top and the first whose condition holds acts, so their order is the order of
 * play, and a row without a condition is the fallback. Rows leave the clips alone; the redraw
 * groups turn flags into frames and visibility. The views are built before both tables, since the
 * door listener and the redraws look up parts in them.
 */
#include "src/house/House5Base.h"

#include "src/play/Play.h"

void House5Base::init() {
  buildViews(2, false);
  if (auto door = part(pic1, "men_mc"))
    menClick_ = door->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) { onMenClick(e); });
  showPic("house5_1");
  matong = createClip("house5_1_matong");
  buildHotspots();
  buildRedraws();
}

void House5Base::onMenClick(rt::Event& /*e*/) { houseClick("house5_men"); }

void House5Base::buildHotspots() {
  rows("house5_tong", {
      {[this] { return off("5_1_tong"); }, [this] { set("5_1_tong", true); addItem("Item_501"); }},
  });
  rows("house5_shuilongtou", {{{}, [this] { toggle("5_1_shui"); }}});
  // The empty first row swallows the click while the tap is off, so the bucket (Item_501) turns
  // into Item_502 only under running water.
  rows("house5_shui", {
      {[this] { return off("5_1_shui"); }, {}},
      {[this] { return selected("Item_501"); }, [this] { removeItem("Item_501"); addItem("Item_502"); }},
      {{}, [this] { say("house5_shui"); }},
  });
  rows("house5_matong", {
      {[this] { return on("5_1_menYou") && on("5_1_men"); }, [this] { closeUp(matong); }},
  });
  // The oiling click uses up Item_306 and leaves the door as it stood; the next click falls
  // through to the toggle.
  rows("house5_men", {
      {[this] { return selected("Item_306"); },
       [this] {
         removeItem("Item_306");
         set("5_1_menYou", true);
         say("house5_you");
         sound("xiaosheng");
       }},
      {{}, [this] { toggle("5_1_men"); sound("lamen"); }},
  });
  rows("house5_quzoulang", {{{}, [this] { toRoom(std::string("house4_1"), &Play::openHouse4); }}});
  // Three clicks run through the rows: the tile falls, the piece is taken, then only the remark is
  // left.
  rows("house5_cizhuan", {
      {[this] { return off("5_2_cizhuan"); }, [this] { set("5_2_cizhuan", true); sound("diaoluo"); }},
      {[this] { return off("5_2_pintu1"); }, [this] { set("5_2_pintu1", true); addItem("Item_401"); }},
      {{}, [this] { say("house5_cizhuan"); }},
  });
  rows("house5_choushui", {
      {[this] { return off("5_1_choushui"); }, [this] { set("5_1_choushui", true); }},
      {[this] { return off("5_1_luxiangdai"); }, [this] { set("5_1_luxiangdai", true); addItem("Item_503"); }},
      {{}, [this] { say("common_noNecessary"); }},
  });
  for (const char* key : {"house5_shoujin", "house5_qiang", "house5_matonggai"})
    rows(key, {{{}, [this, k = std::string(key)] { say(k); }}});
}

void House5Base::buildRedraws() {
  redrawGroup({"5_1_tong"}, [this] { show(pic1, "tong_mc", off("5_1_tong")); });
  redrawGroup({"5_1_shui"}, [this] { show(pic1, "shui_mc", on("5_1_shui")); });
  // Frame 1 is the shut door, 2 open but not oiled, 3 open and oiled. Both flags are in the group,
  // so oiling an open door moves it from 2 to 3 without another click.
  redrawGroup({"5_1_men", "5_1_menYou"}, [this] {
    debug(std::string("5_1_men = ") + (on("5_1_men") ? "true" : "false"));
    frame(pic1, "men_mc", on("5_1_men") ? (on("5_1_menYou") ? 3 : 2) : 1);
  });
  // The tape shows only between the two steps: after "5_1_choushui" is set and before
  // "5_1_luxiangdai" is.
  redrawGroup({"5_1_choushui", "5_1_luxiangdai"}, [this] {
    show(matong, "gaizi_mc", off("5_1_choushui"));
    show(matong, "luxiangdai_mc", on("5_1_choushui") && off("5_1_luxiangdai"));
  });
  redrawGroup({"5_2_cizhuan"}, [this] { frame(pic2, "cizhuan_mc", on("5_2_cizhuan") ? 2 : 1); });
  redrawGroup({"5_2_pintu1"}, [this] { show(pic2, "pintu_mc", off("5_2_pintu1")); });
}
