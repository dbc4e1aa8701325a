// Scene runtime.
// - Numeric parameters with object and special values: EvaluateExpression (values cached by the
//   substituted text, compiled parameters) against the straightforward path that substitutes and
//   parses every time, both finding names through the live objects' index, on a generated scene of
//   1,000 objects; then with every value they read changing between rounds (ExpressionsMoving, with
//   the cost of the changes alone, whole rounds and the evaluations alone in alternating batches,
//   and each parameter on its own).
// - Pixel collision of overlapping pairs that never touch (so the whole overlap is scanned): plain,
//   at fractional positions, and with one picture turned, at 16 to 640 pixels; against a
//   hand-written test on 1-bit masks of the same pictures at whole positions, in alternating
//   batches (the counter ratio is the result, goal <= 1.5).
// - Drawing 1,000 and 10,000 live objects through the frame (sort, move, animate, draw, decay) against a raw
//   SFML loop drawing the same sprites into the same off-screen target, in turns (needs an X
//   display: xvfb-run -a; the counters raw_ms, scene_frame_ms and ratio are the result).

#include "model/Object.h"
#include "runtime/Collision.h"
#include "runtime/ExpressionEvaluation.h"
#include "runtime/GameIG.h"
#include "runtime/InputState.h"
#include "runtime/Loading.h"
#include "runtime/NullRenderTarget.h"
#include "runtime/ObjectRuntime.h"
#include "runtime/RotatedImage.h"
#include "runtime/SceneFrame.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"
#include "model/Game.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// ---- Expressions -------------------------------------------------------------------------------

const char* const kParameters[] = {
    "OBJ(Ennemi7[x])+10",
    "OBJ(Joueur[y])-OBJ(Ennemi3[y])/2",
    "OBJ(Balle12[forceX])*VAL(TempsFrame[])",
    "VAL(SourisX[])-OBJ(Joueur[x])",
    "OBJ(Ennemi41[vie])<=0",
    "sqrt(OBJ(Joueur[x])^2+OBJ(Joueur[y])^2)",
    "VAL(score[])+OBJ(Balle2[direc])",
    "OBJ(Mur[longueur])+OBJ(Mur[angle])",
};

std::unique_ptr<SceneIG> ExpressionScene() {
    auto scene = std::make_unique<SceneIG>();
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> coordinate(0, 2000);
    const char* families[] = {"Ennemi", "Balle", "Bonus", "Decor"};
    for (int i = 0; i < 1000; ++i) {
        Object object;
        object.name = std::string(families[i % 4]) + std::to_string((i / 4) % 50);
        object.x = coordinate(rng);
        object.y = coordinate(rng);
        object.variables.names = {"vie"};
        object.variables.values = {static_cast<float>(i % 7)};
        Force force;
        force.x = coordinate(rng);
        force.y = -coordinate(rng);
        force.decay = 0.5f;
        force.ComputeForceAngleLength();
        object.addedForces.push_back(force);
        scene->objects.push_back(object);
    }
    for (const char* name : {"Joueur", "Mur"}) {
        Object object;
        object.name = name;
        object.x = 512.25f;
        object.y = 300.5f;
        scene->objects.push_back(object);
    }
    scene->variables.names = {"score"};
    scene->variables.values = {1250};
    scene->data.frameTime = 0.016f;
    scene->data.mouseX = 400;
    return scene;
}

template <double (*Evaluate)(const std::string&, SceneIG&, const std::vector<int>*)>
void BM_Expressions(benchmark::State& state) {
    std::unique_ptr<SceneIG> scene = ExpressionScene();
    const std::vector<std::string> parameters(std::begin(kParameters), std::end(kParameters));
    double sum = 0;
    for (auto _ : state) {
        for (const std::string& text : parameters) sum += Evaluate(text, *scene, nullptr);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(parameters.size()));
}
BENCHMARK_TEMPLATE(BM_Expressions, EvaluateExpressionUncached)->Name("Expressions/straightforward");
BENCHMARK_TEMPLATE(BM_Expressions, EvaluateExpression)->Name("Expressions/cached");

// The placeholders of a parameter text, each read on its own ("OBJ(Joueur[x])", "VAL(score[])").
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t p = text.find("("); p != std::string::npos; p = text.find("(", p + 1)) {
        if (p < 3 || (text.compare(p - 3, 3, "OBJ") != 0 && text.compare(p - 3, 3, "VAL") != 0)) continue;
        found.push_back(text.substr(p - 3, text.find(')', p) - p + 4));
    }
    return found;
}

// Rounds after which the moving values start again from where they stood: far more rounds than the
// cache by substituted text holds texts, and few enough that every step still shows in six digits
// (checked at the end of a period, where steps show least).
constexpr long kMovingPeriod = 50000;

// What the parameters read, as it stood before the first round, and the round reached. The objects
// are those the parameters read, evaluated with no picked list: the first live object of each name.
struct MovingReads {
    std::vector<std::size_t> objects;
    std::vector<Object> start;       // objects[i] as it stood
    std::vector<float> sceneStart;   // the scene variables as they stood
    float frameTimeStart = 0;
    int mouseXStart = 0;
    long round = 0;
};

// Everything the parameters read moves each round: positions, directions, forces (so their
// totals, angles and lengths), object and scene variables, the frame time and the mouse. Each step
// shows in the six digits the substitution writes, so no parameter text, and no substituted text,
// is met twice: the cache can only miss, and this shows what missing costs. Values are set from
// the round number rather than stepped, so that the thousandths of the frame time do not drift,
// and only what the parameters read is touched, so that changing it costs little beside
// evaluating. A force's own angle and length are left as they stand: the totals read are worked
// out from the forces' x and y, and an arc tangent per force would cost more than the evaluations.
void ChangeEverythingRead(SceneIG& scene, MovingReads& moving) {
    moving.round = moving.round % kMovingPeriod + 1;
    const float step = static_cast<float>(moving.round);
    for (std::size_t i = 0; i < moving.objects.size(); ++i) {
        Object& object = scene.objects[moving.objects[i]];
        const Object& start = moving.start[i];
        object.x = start.x + step;
        object.y = start.y - step;
        object.direction = start.direction + static_cast<int>(moving.round);
        // Only x moves. The angle of a total moving along a line tends to the line's direction,
        // and one moving along -45 degrees stops showing in six digits within two thousand
        // rounds; along x it tends to 0, where six significant digits keep showing each step.
        for (std::size_t f = 0; f < object.addedForces.size(); ++f)
            object.addedForces[f].x = start.addedForces[f].x + step;
        for (std::size_t v = 0; v < object.variables.values.size(); ++v)
            object.variables.values[v] = start.variables.values[v] + step;
    }
    for (std::size_t v = 0; v < scene.variables.values.size(); ++v)
        scene.variables.values[v] = moving.sceneStart[v] + step;
    scene.data.frameTime = static_cast<float>(moving.frameTimeStart + 0.001 * static_cast<double>(moving.round));
    scene.data.mouseX = moving.mouseXStart + static_cast<int>(moving.round);
}

// The expression scene, with a force on the objects read that had none (their force totals are
// read too), and what moves in it.
std::unique_ptr<SceneIG> MovingScene(MovingReads& moving) {
    std::unique_ptr<SceneIG> scene = ExpressionScene();
    ObjectList& objects = scene->objects;
    moving = MovingReads();
    for (const char* text : kParameters) {
        for (const std::string& p : Placeholders(text)) {
            if (p.compare(0, 4, "OBJ(") != 0) continue;
            const int first = objects.FirstOf(p.substr(4, p.find('[') - 4));
            const auto index = static_cast<std::size_t>(first);
            if (first < 0 || std::find(moving.objects.begin(), moving.objects.end(), index) != moving.objects.end())
                continue;
            Object& object = objects[index];
            if (object.addedForces.empty()) {
                Force force;
                force.x = 30;
                force.y = -40;
                force.ComputeForceAngleLength();
                object.addedForces.push_back(force);
            }
            moving.objects.push_back(index);
            moving.start.push_back(object);
        }
    }
    moving.sceneStart = scene->variables.values;
    moving.frameTimeStart = scene->data.frameTime;
    moving.mouseXStart = scene->data.mouseX;
    return scene;
}

// True when, on a scene of its own, every value every parameter reads is written differently from
// the round before: over the first rounds and across the start of a new period.
bool EveryReadValueChanges() {
    MovingReads moving;
    std::unique_ptr<SceneIG> scene = MovingScene(moving);
    std::vector<std::string> placeholders;
    for (const char* text : kParameters)
        for (const std::string& p : Placeholders(text)) placeholders.push_back(p);
    std::vector<std::string> before;
    for (const std::string& p : placeholders) before.push_back(SubstituteValues(p, *scene, nullptr));
    for (int round = 0; round < 40; ++round) {
        if (round == 20) moving.round = kMovingPeriod - 10;
        ChangeEverythingRead(*scene, moving);
        for (std::size_t i = 0; i < placeholders.size(); ++i) {
            std::string now = SubstituteValues(placeholders[i], *scene, nullptr);
            if (now == before[i]) return false;
            before[i] = std::move(now);
        }
    }
    return true;
}

template <double (*Evaluate)(const std::string&, SceneIG&, const std::vector<int>*)>
void BM_ExpressionsMoving(benchmark::State& state) {
    if (!EveryReadValueChanges()) {
        state.SkipWithError("a value the parameters read stays the same between rounds");
        return;
    }
    MovingReads moving;
    std::unique_ptr<SceneIG> scene = MovingScene(moving);
    const std::vector<std::string> parameters(std::begin(kParameters), std::end(kParameters));
    double sum = 0;
    for (auto _ : state) {
        ChangeEverythingRead(*scene, moving);
        for (const std::string& text : parameters) sum += Evaluate(text, *scene, nullptr);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(parameters.size()));
}
BENCHMARK_TEMPLATE(BM_ExpressionsMoving, EvaluateExpressionUncached)->Name("ExpressionsMoving/straightforward");
BENCHMARK_TEMPLATE(BM_ExpressionsMoving, EvaluateExpression)->Name("ExpressionsMoving/cached");

// One parameter at a time (the argument is its index in kParameters), the scene changing as above:
// shows which parameters the figure above spends its time on.
template <double (*Evaluate)(const std::string&, SceneIG&, const std::vector<int>*)>
void BM_ExpressionsMovingEach(benchmark::State& state) {
    MovingReads moving;
    std::unique_ptr<SceneIG> scene = MovingScene(moving);
    const std::string text = kParameters[state.range(0)];
    double sum = 0;
    for (auto _ : state) {
        ChangeEverythingRead(*scene, moving);
        sum += Evaluate(text, *scene, nullptr);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK_TEMPLATE(BM_ExpressionsMovingEach, EvaluateExpressionUncached)
    ->Name("ExpressionsMovingEach/straightforward")
    ->DenseRange(0, static_cast<int>(std::size(kParameters)) - 1);
BENCHMARK_TEMPLATE(BM_ExpressionsMovingEach, EvaluateExpression)
    ->Name("ExpressionsMovingEach/cached")
    ->DenseRange(0, static_cast<int>(std::size(kParameters)) - 1);

// Ours and the straightforward path, each on a scene of its own, in alternating batches, each first
// in every other one, so that a change of the machine's speed falls on both: whole rounds (the
// scene's changes timed too, as in the lines above), or the evaluations alone (the scene changed
// before each round outside the timing). The counter ratio, the median of the batches' ratios, is
// the figure (goal <= 0.1); the ns counters are per evaluation.
void BM_ExpressionsMovingPair(benchmark::State& state, bool wholeRounds) {
    using Clock = std::chrono::steady_clock;
    if (!EveryReadValueChanges()) {
        state.SkipWithError("a value the parameters read stays the same between rounds");
        return;
    }
    MovingReads movingOurs, movingPlain;
    std::unique_ptr<SceneIG> ours = MovingScene(movingOurs), plain = MovingScene(movingPlain);
    const std::vector<std::string> parameters(std::begin(kParameters), std::end(kParameters));
    constexpr int kRounds = 20;
    double sum = 0;
    auto batch = [&](auto evaluate, SceneIG& scene, MovingReads& moving) {
        auto since = [](Clock::time_point start) {
            return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        };
        auto evaluateAll = [&] {
            for (const std::string& text : parameters) sum += evaluate(text, scene, nullptr);
        };
        if (wholeRounds) {
            const Clock::time_point start = Clock::now();
            for (int round = 0; round < kRounds; ++round) {
                ChangeEverythingRead(scene, moving);
                evaluateAll();
            }
            return since(start);
        }
        double seconds = 0;
        for (int round = 0; round < kRounds; ++round) {
            ChangeEverythingRead(scene, moving);
            const Clock::time_point start = Clock::now();
            evaluateAll();
            seconds += since(start);
        }
        return seconds;
    };
    std::vector<double> ratios;
    double oursTotal = 0, plainTotal = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double a, b;
        if (oursFirst) {
            a = batch(EvaluateExpression, *ours, movingOurs);
            b = batch(EvaluateExpressionUncached, *plain, movingPlain);
        } else {
            b = batch(EvaluateExpressionUncached, *plain, movingPlain);
            a = batch(EvaluateExpression, *ours, movingOurs);
        }
        oursFirst = !oursFirst;
        ratios.push_back(a / b);
        oursTotal += a;
        plainTotal += b;
    }
    benchmark::DoNotOptimize(sum);
    std::sort(ratios.begin(), ratios.end());
    const double evaluations = static_cast<double>(ratios.size()) * kRounds * static_cast<double>(parameters.size());
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["cached_ns"] = oursTotal / evaluations;
    state.counters["straightforward_ns"] = plainTotal / evaluations;
}
BENCHMARK_CAPTURE(BM_ExpressionsMovingPair, rounds, true)->Name("ExpressionsMoving/rounds_cached_vs_straightforward");
BENCHMARK_CAPTURE(BM_ExpressionsMovingPair, evaluations, false)
    ->Name("ExpressionsMoving/evaluations_cached_vs_straightforward");

double EvaluateNothing(const std::string&, SceneIG&, const std::vector<int>*) {
    return 0;
}
// What changing the scene costs alone: the floor of both lines above.
BENCHMARK_TEMPLATE(BM_ExpressionsMoving, EvaluateNothing)->Name("ExpressionsMoving/changes_only");

// ---- Collision ---------------------------------------------------------------------------------

// Solid on even rows (`odd` false) or odd rows: two such pictures overlapping with an even vertical
// offset never touch, so the whole overlap is scanned.
ImagePtr Stripes(unsigned side, bool odd) {
    auto picture = std::make_shared<ImageAsset>();
    picture->pixels.create(side, side, sf::Color(255, 255, 255, 0));
    for (unsigned y = odd ? 1 : 0; y < side; y += 2) {
        for (unsigned x = 0; x < side; ++x) picture->pixels.setPixel(x, y, sf::Color::White);
    }
    return picture;
}

Object Placed(ImagePtr picture, float x, float y, bool rotating = false, int direction = 0) {
    Object object;
    Animation animation(0);
    animation.typeNormal = !rotating;
    animation.frameTimes = {1000};
    animation.loop = {true};
    object.animations.push_back(animation);
    object.AddSprite(Sprite(std::move(picture)), 0, 0);
    object.x = x;
    object.y = y;
    object.direction = direction;
    UpdateSpriteWithClock(object, 0);
    return object;
}

// The hand-written reference: precomputed 1-bit rows, whole-pixel positions, 64 columns per step.
struct BitMask {
    int width = 0, height = 0, words = 0;
    std::vector<std::uint64_t> bits;

    explicit BitMask(const sf::Image& image)
        : width(static_cast<int>(image.getSize().x)), height(static_cast<int>(image.getSize().y)),
          words((width + 63) / 64 + 1), bits(static_cast<std::size_t>(words * height), 0) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a != 0)
                    bits[static_cast<std::size_t>(y * words + x / 64)] |= std::uint64_t{1} << (x % 64);
            }
        }
    }
    std::uint64_t Bits(int row, int column) const {
        const std::uint64_t* r = bits.data() + row * words;
        const int word = column / 64, shift = column % 64;
        return shift == 0 ? r[word] : (r[word] >> shift) | (r[word + 1] << (64 - shift));
    }
};

bool MasksTouch(const BitMask& a, int ax, int ay, const BitMask& b, int bx, int by) {
    const int left = std::max(ax, bx), right = std::min(ax + a.width, bx + b.width);
    const int top = std::max(ay, by), bottom = std::min(ay + a.height, by + b.height);
    if (left >= right || top >= bottom) return false;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; x += 64) {
            std::uint64_t both = a.Bits(y - ay, x - ax) & b.Bits(y - by, x - bx);
            if (right - x < 64) both &= (std::uint64_t{1} << (right - x)) - 1;
            if (both != 0) return true;
        }
    }
    return false;
}

// The rotated pair: the striped picture turned 30 degrees at (100, 100), and beside it at
// (113, 110) a picture solid exactly where the turned one, at that offset, is clear. The second
// lies wholly inside the first's box, so its whole overlap is scanned without a hit.
constexpr int kRotatedDirection = 30;

ImagePtr ClearWhereTurnedStripesAre(unsigned side, int dx, int dy) {
    const sf::Image turned = RotatedImage(Stripes(side, false)->pixels, kRotatedDirection);
    const auto solid = [&turned](int x, int y) {
        return x >= 0 && y >= 0 && x < static_cast<int>(turned.getSize().x) && y < static_cast<int>(turned.getSize().y) &&
               turned.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a != 0;
    };
    auto picture = std::make_shared<ImageAsset>();
    picture->pixels.create(side, side, sf::Color(255, 255, 255, 0));
    for (unsigned y = 0; y < side; ++y) {
        for (unsigned x = 0; x < side; ++x) {
            if (!solid(static_cast<int>(x) + dx, static_cast<int>(y) + dy)) picture->pixels.setPixel(x, y, sf::Color::White);
        }
    }
    return picture;
}

enum class CollisionCase { Plain, Fractional, Rotated };

// CheckCollision on a pair that never touches, against the hand-written masks of the same
// pictures at whole positions: alternating batches in one run, each side first in every other
// one, so that a change of the machine's speed falls on both. The ratio is the median of the
// batches' ratios.
void BM_CollisionPair(benchmark::State& state, CollisionCase shape) {
    using Clock = std::chrono::steady_clock;
    const unsigned side = static_cast<unsigned>(state.range(0));
    const bool rotated = shape == CollisionCase::Rotated;
    const ImagePtr second = rotated ? ClearWhereTurnedStripesAre(side, 13, 10) : Stripes(side, true);
    const float fraction = shape == CollisionCase::Fractional ? 0.25f : 0.0f;
    const Object a = Placed(Stripes(side, false), 100 + fraction, 100, rotated, rotated ? kRotatedDirection : 0);
    const Object b = Placed(second, 113 + 2 * fraction, 110);
    const BitMask ma(rotated ? RotatedImage(Stripes(side, false)->pixels, kRotatedDirection) : Stripes(side, false)->pixels);
    const BitMask mb(second->pixels);
    if (CheckCollisionUncached(a, b) || CheckCollision(a, b) || MasksTouch(ma, 100, 100, mb, 113, 110)) {
        state.SkipWithError("the pair must not touch");
        return;
    }
    constexpr int kBatch = 100;
    bool hit = false;
    auto timed = [&](auto test) {
        const Clock::time_point start = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            hit |= test();
            benchmark::ClobberMemory();
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    };
    auto ours = [&] { return timed([&] { return CheckCollision(a, b); }); };
    auto byHand = [&] { return timed([&] { return MasksTouch(ma, 100, 100, mb, 113, 110); }); };
    std::vector<double> ratios;
    double oursTotal = 0, handTotal = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double t, h;
        if (oursFirst) {
            t = ours();
            h = byHand();
        } else {
            h = byHand();
            t = ours();
        }
        oursFirst = !oursFirst;
        ratios.push_back(t / h);
        oursTotal += t;
        handTotal += h;
    }
    benchmark::DoNotOptimize(hit);
    std::sort(ratios.begin(), ratios.end());
    const double tests = static_cast<double>(ratios.size()) * kBatch;
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["ours_ns"] = oursTotal / tests;
    state.counters["hand_ns"] = handTotal / tests;
}
// The sizes: 64, 128 and 256 (one, two and four words per row), the smallest and largest pictures
// games use (16 and 640), and sizes that end inside a word (100, 257).
void CollisionSizes(benchmark::internal::Benchmark* b) {
    for (int side : {16, 64, 100, 128, 256, 257, 640}) b->Arg(side);
}
BENCHMARK_CAPTURE(BM_CollisionPair, plain, CollisionCase::Plain)->Name("Collision/plain_vs_hand")->Apply(CollisionSizes);
BENCHMARK_CAPTURE(BM_CollisionPair, fractional, CollisionCase::Fractional)
    ->Name("Collision/fractional_vs_hand")->Apply(CollisionSizes);
BENCHMARK_CAPTURE(BM_CollisionPair, rotated, CollisionCase::Rotated)->Name("Collision/rotated_vs_hand")->Apply(CollisionSizes);

void BM_CheckCollisionUncached(benchmark::State& state) {
    const unsigned side = static_cast<unsigned>(state.range(0));
    const Object a = Placed(Stripes(side, false), 100, 100), b = Placed(Stripes(side, true), 113, 110);
    bool hit = false;
    for (auto _ : state) {
        hit |= CheckCollisionUncached(a, b);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(hit);
}
BENCHMARK(BM_CheckCollisionUncached)->Name("Collision/pixel_scan_uncached")->Arg(64);

// ---- Drawing -----------------------------------------------------------------------------------

// One target for both drawing cases, made in main(): a second target made later draws slower
// (context switches), which would favour whichever case runs first.
sf::RenderTexture* g_target = nullptr;

struct DrawingSetup {
    sf::RenderTexture* target = nullptr;
    std::vector<ImagePtr> pictures;
};

bool MakeTarget(benchmark::State& state, DrawingSetup& setup) {
    if (g_target == nullptr) {
        state.SkipWithError("no X display (run under xvfb-run -a)");
        return false;
    }
    setup.target = g_target;
    for (unsigned side : {32u, 48u, 64u}) {
        auto picture = std::make_shared<ImageAsset>();
        picture->pixels.create(side, side, sf::Color(side * 3, 120, 200, 255));
        setup.pictures.push_back(picture);
    }
    return true;
}

// The same sprites drawn both ways, frame after frame in turns, each frame waited for
// (glFinish) so that neither leaves rendering to the other: machine load hits both alike.
void BM_Draw(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    DrawingSetup setup;
    if (!MakeTarget(state, setup)) return;
    sf::RenderTexture& target = *setup.target;

    std::vector<sf::Texture> textures(setup.pictures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) textures[i].loadFromImage(setup.pictures[i]->pixels);
    std::vector<sf::Sprite> sprites;
    SceneIG scene;
    std::mt19937 rng(3);
    for (int i = 0; i < objects; ++i) {
        const float x = static_cast<float>(rng() % 760), y = static_cast<float>(rng() % 560);
        sf::Sprite sprite(textures[static_cast<std::size_t>(i) % textures.size()]);
        sprite.setPosition(x, y);
        sprites.push_back(sprite);
        Object object = Placed(setup.pictures[static_cast<std::size_t>(i) % setup.pictures.size()], x, y);
        object.plane = i;   // drawn in the raw loop's order
        scene.objects.push_back(object);
    }
    Game game;
    InputState input;
    sf::View view(sf::FloatRect(0, 0, 800, 600));
    SceneWindow window({800, 600});
    float compensation = 0;
    bool firstFrame = true;

    using Clock = std::chrono::steady_clock;
    double rawSeconds = 0, frameSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        target.setActive(true);
        target.clear();
        for (const sf::Sprite& sprite : sprites) target.draw(sprite);
        target.display();
        glFinish();
        const Clock::time_point middle = Clock::now();
        target.clear();
        const FrameContext frame{input, view, window, target, game, 0.016f, compensation, firstFrame};
        PlaySceneFrame(scene, frame);
        target.display();
        glFinish();
        const Clock::time_point end = Clock::now();
        rawSeconds += std::chrono::duration<double>(middle - start).count();
        frameSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = 1000 * rawSeconds / frames;
    state.counters["scene_frame_ms"] = 1000 * frameSeconds / frames;
    state.counters["ratio"] = frameSeconds / rawSeconds;
}
BENCHMARK(BM_Draw)
    ->Name("Draw/raw_then_scene_frame")
    ->ArgName("objects")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// Loading a scene of a hostile shape, by size: one animation with n directions past its eight
// slots, and n placements naming missing objects; each used to cost a walk over every error
// reported before it and two openings of log.txt.
namespace {

// A folder of its own holding the empty picture, made current: log.txt is written there.
void EnterScratchFolder() {
    static bool entered = false;
    if (entered) return;
    char pattern[] = "/tmp/orvella-bench-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    std::filesystem::copy_file(std::filesystem::path(ORVELLA_STAGE_DIR) / "Vide.png",
                               std::filesystem::path(pattern) / "Vide.png");
    std::filesystem::current_path(pattern);
    entered = true;
}

void BM_LoadHostileScene(benchmark::State& state, bool directions) {
    EnterScratchFolder();
    const int n = static_cast<int>(state.range(0));
    Game game;
    Scene& scene = game.scenes.emplace_back();
    if (directions) {
        Object& object = scene.objects.emplace_back();
        object.name = "Tourne";
        Animation& animation = object.animations.emplace_back(8);
        animation.imageNames.assign(static_cast<size_t>(n), "");
        animation.frameTimes.assign(static_cast<size_t>(n), 0.1f);
        animation.loop.assign(static_cast<size_t>(n), true);
    } else {
        scene.positions.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) scene.positions[static_cast<size_t>(i)].objectName = "Absent" + std::to_string(i);
    }
    GameIG gameIG;
    LoadImages(game, gameIG);
    for (auto _ : state) {
        SceneIG running;
        SceneWindow window;
        if (!LoadScene(game, 0, running, window, gameIG)) state.SkipWithError("Vide.png missing");
        benchmark::DoNotOptimize(running.data.errorReport.messages.data());
    }
}
BENCHMARK_CAPTURE(BM_LoadHostileScene, directions_of_one_animation, true)
    ->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LoadHostileScene, placements_of_missing_objects, false)
    ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // SFML closes its display connection with its last GL resource, and an X server with no
    // client left resets, refusing connections meanwhile: hold one context for the whole run.
    std::unique_ptr<sf::Context> keepDisplay;
    std::unique_ptr<sf::RenderTexture> target;
    if (std::getenv("DISPLAY") != nullptr) {
        keepDisplay = std::make_unique<sf::Context>();
        target = std::make_unique<sf::RenderTexture>();
        if (target->create(800, 600)) g_target = target.get();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
