/*
 * Walks a scene's UI entities once, notes the pictures, buttons and texts that show, then measures
 * the texts and buttons against their boxes, the screen, the safe area and one another. Gathering
 * happens in the constructor of Checker and judging in Run, and both work from rectangles taken
 * while gathering, so the scene must not move or lose entities in between. Faults pile up in one
 * list, texts first and then buttons, which Run hands over to the caller.
 */
#include "tests/support/layout_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/backends/sdl/sdl_fonts.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_frame.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "engine/uikit/ui_tree.h"

namespace testsupport {

namespace {

// Rounding of the canvas scale and of glyph edges.
constexpr float kSlack = 1.5f;

// An entity with its place as measured while gathering. The pointers are borrowed from the scene,
// and an entity that is both picture and button gets an entry in each list.
struct Shown {
    engine::Entity* entity;
    engine::Rect rect;  // screen pixels
    // Counts up from 1 as the entities are visited; the larger of two is taken to be drawn on top.
    int order;          // drawing order
    const engine::Canvas* canvas;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
           a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

// The inner rectangle may stick out by kSlack on each side: a box from 0 to 100 still holds ink
// from -1.5 to 101.5.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The walk begins at the parent, so an entity is not its own ancestor; a caller that wants to
// count it compares the pointers as well.
bool IsAncestor(const engine::Entity* maybe, const engine::Entity* of) {
    for (const engine::Entity* e = of->transform().Parent(); e; e = e->transform().Parent())
        if (e == maybe) return true;
    return false;
}

// Names from the root down, as in "Canvas/Panel/OK".
std::string Path(const engine::Entity& e) {
    std::string path = e.name;
    for (const engine::Entity* p = e.transform().Parent(); p; p = p->transform().Parent())
        path = p->name + "/" + path;
    return path;
}

// Line breaks become '|' so that a fault stays on one line.
std::string Quote(const engine::UIText& t) {
    std::string s = t.text;
    std::replace(s.begin(), s.end(), '\n', '|');
    return "\"" + s + "\"";
}

// Reads the alignment as a cell of a 3 x 3 grid, so it depends on the enum's numbering: 0 gives
// {0, 1}, 4 gives {0.5, 0.5} and 8 gives {1, 0}.
engine::Vec2 AlignFractions(engine::TextAlign a) {
    const int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

class Checker {
  public:
    Checker(engine::Scene& scene, engine::SdlFonts& fonts, engine::Rect safeArea)
        : fonts_(fonts), screen_{0, 0, scene.engine().ScreenSize().x, scene.engine().ScreenSize().y},
          safe_(safeArea) {
        int order = 0;
        engine::ForEachUiEntity(scene, [&](engine::Entity& e, engine::Canvas& canvas) {
            const engine::Rect r = engine::FrameOf(e).ScreenRect();
            // Counted before the tests below, so elements that are left out leave gaps but the
            // order of the others holds.
            ++order;
            if (!Overlap(r, screen_)) return;  // parked off the screen
            if (const auto* image = e.GetComponent<engine::UIImage>();
                image && image->enabled && image->color.a > 0 && !image->sprite.Empty())
                pictures_.push_back({&e, r, order, &canvas});
            if (const auto* button = e.GetComponent<engine::UIButton>(); button && button->enabled)
                buttons_.push_back({&e, r, order, &canvas});
            if (const auto* text = e.GetComponent<engine::UIText>();
                text && text->enabled && !text->text.empty() && text->color.a > 0)
                texts_.push_back({&e, r, order, &canvas});
        });
    }

    // Good for one call, since the faults are moved out.
    std::vector<std::string> Run() {
        for (const Shown& t : texts_) CheckText(t);
        for (size_t i = 0; i < buttons_.size(); ++i) CheckButton(i);
        return std::move(faults_);
    }

  private:
    void Fault(const engine::Entity& e, const std::string& what) {
        faults_.push_back(Path(e) + ": " + what);
    }

    void CheckText(const Shown& shown) {
        const engine::UIText& text = *shown.entity->GetComponent<engine::UIText>();
        const engine::UiFrame frame = engine::FrameOf(*shown.entity);
        const engine::Rect box = shown.rect;
        // The scale may be negative on a flipped axis; a size may not.
        const int pixels =
            static_cast<int>(std::lround(text.fontSize * std::abs(frame.unitsToPixels.y)));
        // A wrap width of 0 means no wrapping, so a box less than a pixel wide is raised to 1 to
        // keep it from turning wrapping off.
        const int wrap = text.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
        const engine::TextLayout laid = fonts_.Layout(text.font, pixels, text.text, wrap);
        // Without lines there are no measures for the tests below, so this fault alone ends the
        // check; the others can add up for one text.
        if (laid.lines == 0) return Fault(*shown.entity, Quote(text) + " cannot be laid out");
        if (pixels < kMinTextPixels)
            Fault(*shown.entity, Quote(text) + " is " + std::to_string(pixels) + " px, under " +
                                     std::to_string(kMinTextPixels));
        // A box with room for one line holds a label, which must keep to its own lines.
        const int meant = 1 + static_cast<int>(std::count(text.text.begin(), text.text.end(), '\n'));
        if (laid.lines > meant && box.height < 2 * laid.lineHeight * meant)
            Fault(*shown.entity, Quote(text) + " wraps onto " + std::to_string(laid.lines) +
                                     " lines");
        if (laid.brokenWord) Fault(*shown.entity, Quote(text) + " breaks a word");
        const engine::Vec2 align = AlignFractions(text.alignment);
        // The spare room is shared out by the alignment: 60 px of text centred in 100 starts 20 px
        // in. Text of 140 px gives -20 and so sticks out on both sides.
        const engine::Rect drawn{box.x + (box.width - laid.width) * align.x,
                                 box.y + (box.height - laid.height) * align.y,
                                 static_cast<float>(laid.width), static_cast<float>(laid.height)};
        if (!Inside(Ink(drawn, laid), box))
            Fault(*shown.entity, Quote(text) + " runs out of its box");
        if (!Inside(Ink(drawn, laid), screen_))
            Fault(*shown.entity, Quote(text) + " runs off the screen");
        CheckTextOverPictures(shown, text, Ink(drawn, laid));
    }

    // The lines' ink: SDL_ttf's line box keeps room above and below the letters.
    static engine::Rect Ink(engine::Rect drawn, const engine::TextLayout& laid) {
        const float spare = laid.lineHeight * 0.15f;
        return {drawn.x, drawn.y + spare, drawn.width, std::max(0.0f, drawn.height - 2 * spare)};
    }

    // Pictures of other canvases are not looked at: a popup covers the screen by design.
    void CheckTextOverPictures(const Shown& shown, const engine::UIText& text, engine::Rect ink) {
        const Shown* onto = nullptr;  // the nearest picture it is written on
        // The candidates are the text's own entity and its ancestors, which form one chain, so a
        // candidate below the present choice is the nearer one whatever the order of the list.
        for (const Shown& p : pictures_)
            if (p.canvas == shown.canvas &&
                (p.entity == shown.entity || IsAncestor(p.entity, shown.entity)))
                if (!onto || IsAncestor(onto->entity, p.entity)) onto = &p;
        for (const Shown& p : pictures_) {
            // The picture in `onto` is judged after the loop, and pictures placed below the text
            // in the tree are taken as part of it.
            if (p.canvas != shown.canvas || &p == onto || IsAncestor(shown.entity, p.entity) ||
                !Overlap(ink, p.rect))
                continue;
            // An ancestor counts as lying beneath the text whatever its order; other pictures are
            // compared by order.
            if (IsAncestor(p.entity, shown.entity) || p.order < shown.order) {
                // Written over it: inside it, or on a backing of its own laid over it.
                const bool backed = onto && onto->order > p.order && Inside(ink, onto->rect);
                if (!Inside(ink, p.rect) && !backed)
                    Fault(*shown.entity, Quote(text) + " hangs across the edge of " + Path(*p.entity));
            } else {
                Fault(*shown.entity, Quote(text) + " lies under " + Path(*p.entity));
            }
        }
        // Ink wholly apart from its picture, such as a caption beside an icon, is no fault; only a
        // partial overlap is.
        if (onto && Overlap(ink, onto->rect) && !Inside(ink, onto->rect))
            Fault(*shown.entity, Quote(text) + " hangs across the edge of " + Path(*onto->entity));
    }

    void CheckButton(size_t i) {
        const Shown& b = buttons_[i];
        if (!Inside(b.rect, screen_)) Fault(*b.entity, "button runs off the screen");
        else if (!Inside(b.rect, safe_)) Fault(*b.entity, "button is outside the safe area");
        // Starting at i + 1 reports a pair once, under the button that was gathered first.
        for (size_t j = i + 1; j < buttons_.size(); ++j) {
            const Shown& other = buttons_[j];
            // A button nested in another overlaps it by its nature.
            if (IsAncestor(b.entity, other.entity) || IsAncestor(other.entity, b.entity)) continue;
            if (Overlap(b.rect, other.rect))
                Fault(*b.entity, "button overlaps " + Path(*other.entity));
        }
    }

    engine::SdlFonts& fonts_;
    engine::Rect screen_;
    engine::Rect safe_;
    std::vector<Shown> pictures_, buttons_, texts_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> CheckLayout(engine::Scene& scene, engine::SdlFonts& fonts,
                                     engine::Rect safeArea) {
    return Checker(scene, fonts, safeArea).Run();
}

}  // namespace testsupport
