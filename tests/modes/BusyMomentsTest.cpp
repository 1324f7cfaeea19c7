#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ModePicturesFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "frame/TextKey.h"
#include "frame/TextManager.h"
#include "play/QzLogicBase.h"

namespace {

// A box on the screen, in the canvas's world units.
struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    bool Empty() const { return right <= left || top <= bottom; }
    bool Overlaps(const Box& o, float margin = 0) const {
        return !Empty() && !o.Empty() && left + margin < o.right && o.left + margin < right &&
               bottom + margin < o.top && o.bottom + margin < top;
    }
    bool Moved(const Box& o) const {
        return std::abs(left - o.left) + std::abs(right - o.right) + std::abs(bottom - o.bottom) +
                   std::abs(top - o.top) >
               1;
    }
    void Add(engine::Vector3 p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
};

Box RectBox(const engine::GameObject* o, float shrink = 0) {
    Box b;
    const engine::RectTransform* rt = o ? o->rectTransform() : nullptr;
    if (!rt) return b;
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    for (const engine::Vector3& p : c)
        b.Add(p);
    const float dx = (b.right - b.left) * shrink / 2, dy = (b.top - b.bottom) * shrink / 2;
    return Box{b.left + dx, b.bottom + dy, b.right - dx, b.top - dy};
}

// The ink of a label: the boxes of its visible characters.
Box InkBox(engine::Label* l) {
    Box b;
    l->ForceMeshUpdate();
    const engine::Transform* t = l->transform();
    for (const engine::TextCharacter& c : l->textInfo().characters) {
        if (!c.isVisible) continue;
        b.Add(t->TransformPoint({c.bottomLeft.x, c.bottomLeft.y, 0}));
        b.Add(t->TransformPoint({c.topRight.x, c.topRight.y, 0}));
    }
    return b;
}

bool Seen(const engine::GameObject* o) {
    return o && o->activeInHierarchy() && engine::CanvasGroup::GroupAlpha(o) > 0.05f;
}

// A whole seeded play of one mode between two computer opponents, watched at every few frames
// from the quiz's main step to its end: what the player must see while it can be touched
// (cells, tiles, items, balloons, choices) lies under no face panel, and no reading stays once
// its label is gone.
class BusyMoments : public ModePicturesTest {
  protected:
    struct Seeing {
        std::string name;
        const engine::GameObject* object;
        Box box;
    };
    static bool Corner(const engine::GameObject* face) {
        return face->name() == "txtName" || std::abs(face->transform()->lossyScale().y) <
                                                    2 * std::abs(face->transform()->lossyScale().x) &&
                                                face->parent()->transform()->localScale().y < 2;
    }
    // Each object's place in the drawing order of the screen.
    static void DrawOrder(const engine::GameObject* o, std::map<const engine::GameObject*, int>& order) {
        order[o] = static_cast<int>(order.size());
        for (int i = 0; i < o->childCount(); ++i)
            DrawOrder(o->GetChild(i), order);
    }
    // What may lie over them: the faces' pictures (which leave their corners clear) and the
    // players' names on their buzzers.
    std::vector<Seeing> Faces() const {
        std::vector<Seeing> out;
        for (const char* frame : {"imgFaceFrame1", "imgFaceFrame2"}) {
            engine::GameObject* f = Go(frame);
            engine::GameObject* face = f ? f->Find("imgFace") : nullptr;
            const auto* img = face ? face->GetComponent<engine::Image>() : nullptr;
            if (Seen(face) && img && !img->sprite().path.empty())
                out.push_back({frame, face, RectBox(face, 0.1f)});
        }
        // The players' names on their buzzers.
        for (const char* buzzer : {"ansbtn1", "ansbtn2"}) {
            engine::GameObject* b = Go(buzzer);
            engine::GameObject* name = b ? b->Find("txtName") : nullptr;
            if (Seen(name))
                out.push_back(
                    {std::string(buzzer) + " name", name, InkBox(name->GetComponent<engine::Label>())});
        }
        return out;
    }
    // What a player must see now: the current mode's props that show something and are smaller
    // than a quarter of the screen, and the shown choice buttons.
    std::vector<Seeing> MustSee() const {
        std::vector<Seeing> out;
        QzLogicBase* q = gs->CurQz();
        if (!q) return out;
        auto add = [&](engine::GameObject* o) {
            if (!Seen(o) || o->transform()->lossyScale().x == 0 || o->transform()->lossyScale().y == 0)
                return;
            for (const engine::GameObject* a = o; a; a = a->parent())
                if (engine::Tweens::IsTweening(a->transform(), true)) return;  // flying in, by or out
            Box b;
            if (auto* l = o->GetComponent<engine::Label>()) {
                if (l->text().empty() || l->color().a < 0.1f || o->name().starts_with("_ruby")) return;
                b = InkBox(l);
            } else if (auto* img = o->GetComponent<engine::Image>()) {
                if (img->color().a < 0.1f || img->sprite().path.empty()) return;
                b = RectBox(o);
            } else {
                return;
            }
            const float w = float(engine::Platform::screenWidth()),
                        h = float(engine::Platform::screenHeight());
            if (b.Empty() || (b.right - b.left) * (b.top - b.bottom) > w * h / 4) return;
            if (b.right < 0 || b.left > w || b.top < 0 || b.bottom > h) return;  // off the screen
            out.push_back({o->name(), o, b});
        };
        for (engine::GameObject* root : q->goQzProps)
            if (root->name() == q->ObjName())
                for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>())
                    add(t->gameObject());
        // The choices of a computer are not the player's to touch.
        for (int p = 1; p <= 2; ++p)
            for (int c = 1; c <= 4 && !gs->IsCom(p - 1); ++c)
                if (engine::GameObject* b = Go("ansbtn" + std::to_string(p) + "_" + std::to_string(c)))
                    add(b);
        return out;
    }
    // The fill-the-hole quiz's earlier hints, lined up small: no two settled ones touch.
    std::vector<std::string> HintsRunningTogether() const {
        std::vector<std::pair<std::string, Box>> hints;
        engine::GameObject* row = Go("AnaumeHints");
        for (int i = 0; row && i < row->childCount(); ++i) {
            engine::GameObject* o = row->GetChild(i);
            auto* l = o->GetComponent<engine::Label>();
            if (!o->name().starts_with("txtOrg_") || !Seen(o) || !l ||
                engine::Tweens::IsTweening(o->transform(), true))
                continue;
            hints.emplace_back(l->text(), InkBox(l));
        }
        std::vector<std::string> out;
        for (size_t a = 0; a < hints.size(); ++a)
            for (size_t b = a + 1; b < hints.size(); ++b)
                if (hints[a].second.Overlaps(hints[b].second))
                    out.push_back(hints[a].first + " " + hints[b].first);
        return out;
    }
    // Choice buttons that came to rest under a player's score plate.
    std::vector<std::string> ButtonsBehindPlates() const {
        std::vector<std::string> out;
        for (int p = 1; p <= 2; ++p)
            for (int c = 1; c <= 4; ++c) {
                engine::GameObject* b = Go("ansbtn" + std::to_string(p) + "_" + std::to_string(c));
                if (!Seen(b) || std::abs(b->transform()->lossyScale().x) < 0.05f) continue;
                bool moving = false;
                for (const engine::GameObject* a = b; a; a = a->parent())
                    moving = moving || engine::Tweens::IsTweening(a->transform(), true);
                if (moving) continue;
                for (const char* plate : {"imgScoreBack1", "imgScoreBack2"})
                    if (Seen(Go(plate)) && RectBox(b).Overlaps(RectBox(Go(plate)), 2))
                        out.push_back(b->name());
            }
        return out;
    }
    // What a player reads or touches that the screen's edge cuts: the mode's props and choices,
    // the score header's texts and plates, and the buzzers with their names.
    std::vector<Seeing> CutByTheEdge() const {
        std::vector<Seeing> all = MustSee();
        auto add = [&](engine::GameObject* o, const std::string& name) {
            if (!Seen(o)) return;
            auto* l = o->GetComponent<engine::Label>();
            if (l && (l->text().empty() || o->name().starts_with("_ruby"))) return;
            all.push_back({name, o, l ? InkBox(l) : RectBox(o)});
        };
        if (engine::GameObject* header = Go("Header"))
            for (engine::Transform* t : header->GetComponentsInChildren<engine::Transform>())
                if (t->gameObject()->name().starts_with("txtPlayer") ||
                    t->gameObject()->name().starts_with("txtScore") ||
                    t->gameObject()->name().starts_with("imgScoreBack"))
                    add(t->gameObject(), t->gameObject()->name());
        // A locked player's buzzer is shoved aside on purpose, and so is the answerer's while
        // the choices show.
        for (int p = 0; p < 2; ++p)
            if (engine::GameObject* b = Go("ansbtn" + std::to_string(p + 1));
                b && !gs->IsLocked(p) && Mm()->Step() == STEP::MAIN) {
                const std::string buzzer = b->name();
                add(b, buzzer);
                add(b->Find("txtName"), std::string(buzzer) + " name");
            }
        const float w = float(engine::Platform::screenWidth()), h = float(engine::Platform::screenHeight());
        std::vector<Seeing> out;
        auto turning = [](const engine::GameObject* o) {
            const engine::Vector3 e = o->transform()->eulerAngles();
            auto off = [](float a) { return std::abs(std::remainder(a, 360.f)) > 0.5f; };
            return off(e.x) || off(e.y) || off(e.z);
        };
        for (const Seeing& m : all)
            if (!m.box.Empty() && !turning(m.object) &&
                (m.box.left < -1 || m.box.right > w + 1 || m.box.bottom < -1 || m.box.top > h + 1))
                out.push_back(m);
        return out;
    }
    // Readings whose label is hidden or empty.
    std::vector<std::string> OrphanReadings() const {
        std::vector<std::string> out;
        for (engine::Label* r : Go("Panel")->GetComponentsInChildren<engine::Label>()) {
            if (!r->gameObject()->name().starts_with("_ruby") || r->text().empty() ||
                !Seen(r->gameObject()) || r->color().a < 0.05f)
                continue;
            engine::GameObject* host = r->gameObject()->parent();
            const auto* l = host ? host->GetComponent<engine::Label>() : nullptr;
            if (!l || l->text().empty() || l->color().a < 0.05f)
                out.push_back(host->name() + " " + r->text());
        }
        return out;
    }

    // Who answers: the computer at the right, both computers (more of the feedback), or nobody
    // (each question runs out of time and its answer is presented).
  public:
    enum class Answering { Right, Both, Nobody };

  protected:
    // Plays the mode to its end (the player at the left never answers) and lists each fault
    // once, with the step it was first seen in; a play where nobody answers ends once its first
    // time-up and answer are pictured, or after 90 seconds.
    // Pictures of the moments of feedback (the first right mark, wrong mark, time-up and
    // presentation of the answer) go to out/modes/busy/ as <tag>_<moment>.png; a fault's picture
    // as <tag>_fault<n>.png.
    std::vector<std::string> Watch(QzType type, int level, int seed, Answering who, const std::string& tag) {
        PlayMode(type, level, seed);
        if (who != Answering::Both) gs->com[0] = nullptr;
        if (who == Answering::Nobody) gs->com[1] = nullptr;
        std::vector<std::string> faults;
        MainMan* mm = Mm();
        if (!RunUntil([&] { return mm->Step() == STEP::MAIN; })) return {"never reached its main step"};
        std::set<std::string> reported, pictured;
        std::map<std::string, Box> lastCut;
        auto report = [&](const std::string& what, STEP s) {
            if (!reported.insert(what).second) return;
            faults.push_back(what + " (" + std::string(StepName(s)) + ")");
            Shot("busy/" + tag + "_fault" + std::to_string(faults.size()) + ".png");
        };
        // Half a second into the moment: the marks have come in.
        std::map<std::string, int> held;
        auto picture = [&](const char* moment, bool now) {
            held[moment] = now ? held[moment] + 1 : 0;
            if (held[moment] == 8 && pictured.insert(moment).second)
                Shot("busy/" + tag + "_" + moment + ".png");
        };
        for (int frame = 0;
             frame < 60 * (who == Answering::Nobody ? 90 : 400) && Go("MainRoot")->activeInHierarchy() &&
             !(who == Answering::Nobody && pictured.contains("timeup") && pictured.contains("answer"));
             ++frame) {
            Frames(1);
            if (frame % 4) continue;
            const STEP s = mm->Step();
            picture("right", Seen(Go("imgRight0")) || Seen(Go("imgRight1")));
            picture("wrong", Seen(Go("imgWrong0")) || Seen(Go("imgWrong1")));
            picture("timeup", Seen(Go("txtTimeup")) || Seen(Go("txtTimeup0")) || Seen(Go("txtTimeup1")));
            picture("answer", s == STEP::PRESENT_COLANS_4);
            if (engine::GameObject* o = Go("txtColAnsIntro");
                Seen(o) && !TextManager::IsJp() &&
                o->GetComponent<engine::Label>()->text().find("正解") != std::string::npos)
                report("the answer's heading is in Japanese", s);
            for (const char* name : {"txtTimeup", "txtTimeup0", "txtTimeup1"})
                if (engine::GameObject* o = Go(name); Seen(o))
                    if (const std::string t = o->GetComponent<engine::Label>()->text();
                        t != TextManager::Get(TextKey::timeup))
                        report(std::string(name) + " says " + t, s);
            if ((s == STEP::BEFORE_SUB_COLLECT || s == STEP::SUB_COLLECT || s == STEP::EXIT_ANSWERING ||
                 s == STEP::BEFORE_COLANS || s == STEP::COLANS) &&
                Seen(Go("txtMiniCountDown")))
                report("the answering counter stays once the answer is in", s);
            for (const std::string& b : ButtonsBehindPlates())
                report(b + " rests behind a score plate", s);
            for (const std::string& r : OrphanReadings())
                report("the reading of " + r + " outlives its label", s);
            if (s != STEP::MAIN && s != STEP::ANSWERING && s != STEP::ENTER_ANSWERING) continue;
            for (const std::string& h : HintsRunningTogether())
                report("the hints " + h + " run into each other", s);
            // On a screen narrower than the layout, and only what stands still there: things
            // slide in and out across the edge.
            std::map<std::string, Box> cut;
            const bool narrow = engine::Platform::screenWidth() * 9 < engine::Platform::screenHeight() * 16;
            for (const Seeing& c : narrow ? CutByTheEdge() : std::vector<Seeing>{})
                if (cut[c.name] = c.box; lastCut.contains(c.name) && !lastCut[c.name].Moved(c.box))
                    report(c.name + " is cut by the screen's edge", s);
            lastCut = cut;
            const auto faces = Faces();
            std::map<const engine::GameObject*, int> order;
            DrawOrder(Go("Panel"), order);
            for (const Seeing& m : MustSee())
                for (const Seeing& f : faces)
                    // A corner panel stands clear of them; the large one may only be behind them.
                    if ((Corner(f.object) || order[f.object] > order[m.object]) && m.box.Overlaps(f.box, 10))
                        report(f.name + " lies over " + m.name, s);
        }
        return faults;
    }
};

struct Case {
    QzType type;
    int level, seed;
    BusyMoments::Answering who = BusyMoments::Answering::Right;
};

TEST_F(BusyMoments, NoFaceOverWhatAPlayerTouchesAndNoReadingLeftBehind) {
    std::filesystem::create_directories(std::filesystem::current_path() / "out" / "modes" / "busy");
    const std::string device = engine::Platform::language();
    std::vector<std::string> faults;
    constexpr auto idle = BusyMoments::Answering::Nobody;
    for (const Case& c :
         {Case{QzType::Sagashi, 0, 3}, Case{QzType::Sagashi, 3, 4}, Case{QzType::Tantei, 1, 5},
          Case{QzType::Saiten, 1, 5}, Case{QzType::Jyukugo, 2, 6}, Case{QzType::Syunpatsu, 1, 7},
          Case{QzType::Syunpatsu, 1, 7, BusyMoments::Answering::Both}, Case{QzType::Anaume, 2, 8},
          Case{QzType::Mienai, 0, 9}, Case{QzType::Kioku, 0, 10}, Case{QzType::Sagashi, 0, 3, idle},
          Case{QzType::Tantei, 1, 5, idle}, Case{QzType::Saiten, 1, 5, idle},
          Case{QzType::Jyukugo, 2, 6, idle}, Case{QzType::Syunpatsu, 1, 7, idle},
          Case{QzType::Anaume, 2, 8, idle}, Case{QzType::Mienai, 0, 9, idle}}) {
        // Both shapes in Japanese; English at 16:9.
        for (const auto& [w, lang] : {std::pair{1920, "ja"}, std::pair{1440, "ja"}, std::pair{1920, "en"}}) {
            SetScreen(w, 1080);
            engine::Platform::SetLanguage(lang);
            Load();
            Frames(1);
            gs = Gb::GameStatus();
            const std::string tag = std::string(QzTypeName(c.type)) + std::to_string(c.level) +
                                    (c.who == BusyMoments::Answering::Both     ? "_coms_"
                                     : c.who == BusyMoments::Answering::Nobody ? "_idle_"
                                                                               : "_") +
                                    lang + "_" + std::to_string(w);
            for (const std::string& f : Watch(c.type, c.level, c.seed, c.who, tag))
                faults.push_back(tag + ": " + f);
        }
    }
    engine::Platform::SetLanguage(device);
    std::string list;
    for (const std::string& f : faults)
        list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << list;
}

// A touch on the middle of a settled cell of the grid is judged against that cell: a target's
// touch area takes it, and a decoy lets it through to the wrong area, whenever the player
// buzzes: during the fly-in too, while other cells still grow and turn around it.
TEST_F(BusyMoments, ATouchOnACellReachesThatCell) {
    PlayMode(QzType::Sagashi, 0, 3);
    gs->com = {nullptr, nullptr};
    MainMan* mm = Mm();
    ASSERT_TRUE(RunUntil([&] { return mm->Step() == STEP::MAIN; }));
    engine::GameObject* numRoot = Go("NumRoot");
    ASSERT_NE(numRoot, nullptr);
    std::vector<std::string> faults;
    int targetsProbed = 0, decoysProbed = 0;
    auto probe = [&](const std::string& when) {
        for (int i = 0; i < numRoot->childCount(); ++i) {
            engine::GameObject* cell = numRoot->GetChild(i);
            auto* l = cell->GetComponent<engine::Label>();
            if (!Seen(cell) || !l || l->text().empty() || cell->transform()->lossyScale().x == 0) continue;
            const Box b = InkBox(l);
            if (b.Empty()) continue;
            // Cells held in flight may overlap each other; a settled one must own its place.
            if (engine::Tweens::IsTweening(cell->transform())) continue;
            engine::GameObject* hit =
                engine::PointerInput::RaycastTop(*scene, {(b.left + b.right) / 2, (b.bottom + b.top) / 2});
            engine::GameObject* button = nullptr;
            for (int c = 0; c < cell->childCount(); ++c)
                if (cell->GetChild(c)->name().starts_with("btnCollect")) button = cell->GetChild(c);
            const std::string want = button ? "its own touch area" : "btnWrong";
            const bool ok = button ? hit == button : hit && hit->name() == "btnWrong";
            ++(button ? targetsProbed : decoysProbed);
            if (!ok)
                faults.push_back(
                    when + ": cell " + cell->name() + " " + l->text() + " reached " +
                    (hit ? hit->name() + (hit->parent() ? " of " + hit->parent()->name() : "") : "nothing") +
                    ", not " + want);
        }
    };
    // Buzz during the fly-in, when it has settled, and later; each time look through the turn.
    for (const float at : {0.6f, 1.4f, 6.f}) {
        ASSERT_TRUE(
            RunUntil([&] { return mm->Step() == STEP::MAIN && gs->CurQz()->questionElapsedTime >= at; }));
        std::string why;
        ASSERT_TRUE(engine::PointerInput::Press("ansbtn1", &why)) << why;
        Frames(1);
        EXPECT_EQ(mm->Step(), STEP::ENTER_ANSWERING) << at;
        for (int f = 0; f < 60 && (mm->Step() == STEP::ENTER_ANSWERING || mm->Step() == STEP::ANSWERING);
             f += 5) {
            probe("buzzed at " + std::to_string(at) + " s, " + std::string(StepName(mm->Step())));
            Frames(5);
        }
        ASSERT_TRUE(RunUntil([&] { return mm->Step() == STEP::MAIN && !gs->IsLocked(0); }, 40));
    }
    EXPECT_GT(targetsProbed, 0);
    EXPECT_GT(decoysProbed, 0);
    std::string list;
    for (const std::string& f : faults)
        list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << list;
}

}  // namespace
