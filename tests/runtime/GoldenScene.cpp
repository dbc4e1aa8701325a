/*
 * Plays a scripted scene without a screen and turns what happened into text that can be compared.
 * PlayGoldenCase parses the script, loads the project, appends filled event templates, loads the
 * images and the scene, then runs the frame loop. In each frame the steps due change the shared
 * input, compensation and scene before the clock advances and the frame is played. The result is
 * one line per frame followed by a dump of the final scene, so the formatting helpers decide which
 * differences a comparison can notice. Most failures return an error text in place of that result.
 */
#include "GoldenScene.h"

#include "RuntimeTestKit.h"

#include "model/NumberText.h"
#include "model/OpenSaveGame.h"
#include "model/TemplateFile.h"
#include "runtime/GameIG.h"
#include "runtime/InputState.h"
#include "runtime/Loading.h"
#include "runtime/ManualTimeSource.h"
#include "runtime/NullRenderTarget.h"
#include "runtime/Picking.h"
#include "runtime/SceneFrame.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace {

std::string Number(double value) {
    return FormatGeneral6(value);
}

// The words exclude "at" and the frame number: "at 3 key Space down" becomes frame 3 with {key,
// Space, down}. ReadScript demands three words or more, so words[0] exists when Apply reads it.
struct Step {
    int frame = 0;
    std::vector<std::string> words;
};

// A shipped event template appended to the loaded scene's events, filled with the answers.
struct TemplateUse {
    std::string name;
    std::array<std::string, 8> answers;
};

// The initial values apply when the script leaves a command out. A repeated command overwrites the
// earlier value, while steps and templates accumulate in script order.
struct Script {
    int scene = 0;
    int frames = 1;
    float frameTime = 0.016f;
    unsigned seed = 1;
    sf::Vector2u window{800, 600};
    bool showImages = false;
    std::vector<Step> steps;
    std::vector<TemplateUse> templates;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Words, where "a quoted text" is one word without its quotes.
std::vector<std::string> QuotedWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
        } else if (line[i] == '"') {
            // A missing closing quote makes the rest of the line one word, and "" gives an empty
            // word, which lets a script leave one answer blank and still fill the next.
            const std::size_t end = line.find('"', i + 1);
            words.push_back(line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            // A quote is only special at the start of a word, so a"b stays one word.
            const std::size_t end = line.find_first_of(" \t", i);
            words.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
            i = end == std::string::npos ? line.size() : end;
        }
    }
    return words;
}

// A command is recognised by its name and its word count together, so "frames" without a number
// ends in the unknown line error. On failure the script may be partly filled and some pictures
// already written.
bool ReadScript(const std::filesystem::path& file, Script& script, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "error: no script.txt";
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        const std::size_t hash = line.find('#');
        // The comment is cut before any splitting, so a '#' inside a quoted answer ends the line
        // as well.
        if (hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        if (w[0] == "picture" && w.size() == 8) {
            sf::Image image;
            // Pictures are drawn while the script is being parsed, so they exist before LoadImages
            // looks for them. A relative name lands in the working folder, and SFML picks the
            // format from the extension.
            image.create(static_cast<unsigned>(ToInt(w[2])), static_cast<unsigned>(ToInt(w[3])),
                         sf::Color(ToInt(w[4]), ToInt(w[5]), ToInt(w[6]), ToInt(w[7])));
            if (!image.saveToFile(w[1])) {
                error = "error: cannot draw " + w[1];
                return false;
            }
        } else if (w[0] == "scene" && w.size() == 2) {
            script.scene = ToInt(w[1]);
        } else if (w[0] == "frames" && w.size() == 2) {
            script.frames = ToInt(w[1]);
        } else if (w[0] == "frametime" && w.size() == 2) {
            script.frameTime = static_cast<float>(ToDouble(w[1]));
        } else if (w[0] == "seed" && w.size() == 2) {
            script.seed = static_cast<unsigned>(ToInt(w[1]));
        } else if (w[0] == "window" && w.size() == 3) {
            script.window = {static_cast<unsigned>(ToInt(w[1])), static_cast<unsigned>(ToInt(w[2]))};
        } else if (w[0] == "images" && w.size() == 1) {
            script.showImages = true;
        } else if (w[0] == "template" && w.size() >= 2) {
            // The line is split again with quotes honoured, since the name and the answers may
            // hold blanks. The plain split in w only served to recognise the command.
            const std::vector<std::string> q = QuotedWords(line);
            TemplateUse use;
            use.name = q[1];
            // Word 2 becomes answer 0, word 3 answer 1 and so on. Words past the eighth answer are
            // dropped, and answers not given stay empty.
            for (std::size_t a = 2; a < q.size() && a - 2 < use.answers.size(); ++a) use.answers[a - 2] = q[a];
            script.templates.push_back(use);
        } else if (w[0] == "at" && w.size() >= 3) {
            // The step itself is not checked here. An unknown verb is reported when its frame
            // comes round, and a step whose frame is not below the frame count is never applied.
            script.steps.push_back({ToInt(w[1]), std::vector<std::string>(w.begin() + 2, w.end())});
        } else {
            error = "error: unknown script line: " + line;
            return false;
        }
    }
    return true;
}

sf::Keyboard::Key KeyNamed(const std::string& name) {
    static const std::map<std::string, sf::Keyboard::Key> kKeys = {
        {"Space", sf::Keyboard::Space}, {"Return", sf::Keyboard::Enter}, {"Escape", sf::Keyboard::Escape},
        {"Left", sf::Keyboard::Left},   {"Right", sf::Keyboard::Right},  {"Up", sf::Keyboard::Up},
        {"Down", sf::Keyboard::Down},
    };
    const auto found = kKeys.find(name);
    if (found != kKeys.end()) return found->second;
    // Relies on the letters being consecutive in sf::Keyboard: "C" gives A + 2. Lower-case letters
    // fall through to Unknown.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<sf::Keyboard::Key>(sf::Keyboard::A + (name[0] - 'A'));
    return sf::Keyboard::Unknown;
}

sf::Mouse::Button ButtonNamed(const std::string& name) {
    if (name == "Right") return sf::Mouse::Right;
    if (name == "Middle") return sf::Mouse::Middle;
    return sf::Mouse::Left;
}

// The frame loop resets neither input nor compensation between frames, so a key pressed at frame 2
// needs its own "up" step to be released. A false return ends the whole case with the text in
// error.
bool Apply(const Step& step, InputState& input, float& compensation, SceneIG& scene, std::string& error) {
    const std::vector<std::string>& w = step.words;
    if (w[0] == "key" && w.size() == 3) {
        input.SetKey(KeyNamed(w[1]), w[2] == "down");
    } else if (w[0] == "button" && w.size() == 3) {
        input.SetButton(ButtonNamed(w[1]), w[2] == "down");
    } else if (w[0] == "mouse" && w.size() == 3) {
        input.mouseX = ToInt(w[1]);
        input.mouseY = ToInt(w[2]);
    } else if (w[0] == "compensation" && w.size() == 2) {
        compensation = static_cast<float>(ToDouble(w[1]));
    } else if ((w[0] == "push" && w.size() == 5) || (w[0] == "copy" && w.size() == 2)) {
        const int index = FindObject(scene.objects, w[1]);
        if (index < 0) {
            error = "error: no object " + w[1] + " to " + w[0];
            return false;
        }
        if (w[0] == "copy") {
            // The copy takes the state the object has at this frame, not the one it was loaded
            // with. It goes to the end of the list, so the indexes of the other objects do not
            // change.
            const Object copy = scene.objects[static_cast<std::size_t>(index)];
            scene.objects.push_back(copy);
            return true;
        }
        Force force;
        force.angle = static_cast<float>(ToDouble(w[2]));
        force.length = static_cast<float>(ToDouble(w[3]));
        force.decay = static_cast<float>(ToDouble(w[4]));
        // Called once the angle and length are set and before the force is copied into the object,
        // so the stored copy holds the computed parts.
        force.ComputeForceXY();
        scene.objects[static_cast<std::size_t>(index)].addedForces.push_back(force);
    } else {
        error = "error: unknown step";
        return false;
    }
    return true;
}

std::string Colour(const sf::Color& c) {
    return FormatInt(c.r) + "," + FormatInt(c.g) + "," + FormatInt(c.b) + "," + FormatInt(c.a);
}

// The images are listed by object index, not in drawing order, and are read after the frame has
// played. A null imagesOf leaves that part out. A line starts like "frame 0: result -1, order 1
// 0".
std::string FrameLine(int frame, int result, const FrameTrace& trace, const SceneIG* imagesOf) {
    std::string line = "frame " + FormatInt(frame) + ": result " + FormatInt(result) + ", order";
    for (const DrawOrderEntry& entry : trace.drawOrder) line += " " + FormatInt(entry.objectIndex);
    if (imagesOf != nullptr) {
        line += ", images";
        for (std::size_t i = 0; i < imagesOf->objects.size(); ++i) line += " " + FormatInt(imagesOf->objects[i].currentImage);
    }
    for (const QueuedText& text : trace.texts) {
        line += ", text \"" + text.text + "\" at " + Number(text.x) + "," + Number(text.y) + " size " +
                Number(text.characterSize) + " colour " + Colour(text.colour);
    }
    return line + "\n";
}

std::string Variables(const ListVariable& variables) {
    std::string text;
    // Names and values are parallel lists walked to the shorter length. Each entry starts with a
    // blank, so an empty list adds nothing to the line.
    for (std::size_t i = 0; i < variables.names.size() && i < variables.values.size(); ++i) {
        text += " " + variables.names[i] + "=" + Number(variables.values[i]);
    }
    return text;
}

std::string State(const SceneIG& scene, const SceneWindow& window) {
    std::string text;
    for (std::size_t i = 0; i < scene.objects.size(); ++i) {
        const Object& o = scene.objects[i];
        text += "object " + FormatInt(static_cast<long long>(i)) + " \"" + o.name + "\": x " + Number(o.x) + ", y " +
                Number(o.y) + ", direction " + FormatInt(o.direction) + ", image " + FormatInt(o.currentImage) +
                ", animation " + FormatInt(o.animation) + ", plane " + FormatInt(o.plane) + ", opacity " +
                FormatInt(o.opacity) + (o.hidden ? ", hidden" : "") + ", force " + Number(o.TotalForceX()) + "," +
                Number(o.TotalForceY()) + Variables(o.variables) + "\n";
    }
    text += "variables:" + Variables(scene.variables) + "\n";
    text += "timers:";
    for (const std::string& name : scene.timerNames) text += " " + name;
    text += "\nsounds " + FormatInt(static_cast<long long>(scene.sounds.size())) + ", musics " +
            FormatInt(static_cast<long long>(scene.musics.size())) + ", channels";
    for (int c = 0; c < SceneIG::kChannelCount; ++c) {
        // Channels without a sound or music hold null and are left out, so the line shows just the
        // occupied ones.
        if (scene.soundChannels[c]) text += " son" + FormatInt(c) + "=" + scene.soundChannels[c]->fileName;
        if (scene.musicChannels[c]) text += " musique" + FormatInt(c) + "=" + scene.musicChannels[c]->fileName;
    }
    text += "\nview " + FormatInt(scene.data.viewLeft) + "," + FormatInt(scene.data.viewTop) + ", mouse " +
            FormatInt(scene.data.mouseX) + "," + FormatInt(scene.data.mouseY) + ", clear " + Colour(window.ClearColour()) +
            ", cursor " + FormatInt(window.CursorPosition().x) + "," + FormatInt(window.CursorPosition().y) +
            (window.CursorVisible() ? "" : " hidden") + "\n";
    const ErrorReport& report = scene.data.errorReport;
    text += "errors:\n";
    // The report is a set of parallel lists. The number of messages drives the loop, so the other
    // lists must be at least as long.
    for (std::size_t i = 0; i < report.messages.size(); ++i) {
        text += "  level " + FormatInt(report.levels[i]) + ", event " + FormatInt(report.events[i]) + ", image \"" +
                report.images[i] + "\", object \"" + report.objects[i] + "\": " + report.messages[i] + "\n";
    }
    return text;
}

}  // namespace

std::string PlayGoldenCase(const std::filesystem::path& caseFolder) {
    // Made absolute before the temporary folder is entered, because a relative case path would be
    // looked up from there afterwards.
    const std::filesystem::path source = std::filesystem::absolute(caseFolder);
    kit::ScopedFolder work;
    Script script;
    std::string error;
    if (!ReadScript(source / "script.txt", script, error)) return error;

    Game game;
    OpenSaveGame reader((source / "game.jov").string(), Game());
    if (!reader.OpenFromFile(game)) return "error: game.jov does not load";
    if (!script.templates.empty()) {
        // The scene index is used directly on game.scenes below, so it is checked first. Without
        // templates the check is left to LoadScene.
        if (script.scene < 0 || static_cast<std::size_t>(script.scene) >= game.scenes.size()) return "error: no scene for the templates";
        const std::vector<TemplateEvents> shipped = ReadTemplateFile(ORVELLA_STAGE_DIR "/template.txt");
        for (const TemplateUse& use : script.templates) {
            auto found = std::find_if(shipped.begin(), shipped.end(), [&use](const TemplateEvents& t) { return t.name == use.name; });
            if (found == shipped.end()) return "error: no template named " + use.name;
            // A copy is filled, so the template read from disk keeps its blanks and a script can
            // use it again with other answers.
            TemplateEvents filled = *found;
            FillTemplateBlanks(filled, use.answers);
            std::vector<Event>& events = game.scenes[static_cast<std::size_t>(script.scene)].events;
            events.insert(events.end(), filled.events.begin(), filled.events.end());
        }
    }

    GameIG gameIG;
    if (!LoadImages(game, gameIG)) return "error: LoadImages failed";
    ManualTimeSource clock;
    kit::FakeAudio audio;
    SceneIG scene;
    // The scene keeps plain pointers to the clock and the audio. Both are declared before it and
    // so outlive it.
    scene.timeSource = &clock;
    scene.audio = &audio;
    scene.random.seed(script.seed);
    SceneWindow window(script.window);
    std::string text;
    // A scene that fails to load does not end the case: the failure becomes part of the text and
    // the frames are still played.
    if (!LoadScene(game, script.scene, scene, window, gameIG)) text += "LoadScene failed\n";

    InputState input;
    sf::View view(sf::FloatRect(0, 0, static_cast<float>(script.window.x), static_cast<float>(script.window.y)));
    NullRenderTarget target(script.window);
    float compensation = 0;
    bool firstFrame = true;
    for (int frame = 0; frame < script.frames; ++frame) {
        for (const Step& step : script.steps) {
            // Steps are scanned in script order, so several steps of one frame take effect in the
            // order they are written.
            if (step.frame == frame && !Apply(step, input, compensation, scene, error)) return error;
        }
        // The clock moves before the frame is played, so even frame 0 sees one frame time elapsed.
        clock.Advance(script.frameTime);
        // A new trace for each frame keeps earlier draw orders and texts out of this frame's line.
        FrameTrace trace;
        const FrameContext context{input, view, window, target, game, script.frameTime, compensation, firstFrame, &trace};
        const int result = PlaySceneFrame(scene, context);
        text += FrameLine(frame, result, trace, script.showImages ? &scene : nullptr);
    }
    return text + State(scene, window);
}
