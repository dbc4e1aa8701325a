#include "ProjectElementReader.h"

#include "model/Game.h"
#include "model/Version.h"

#include <tuple>

using enum ProjectWarning;

template <class Cursor>
void ProjectElementReader<Cursor>::Read(Element root, Game& game) {
    // The version is the root's first element, whatever the names of both.
    ReadVersion(m_cursor.FirstChild(root));
    ReadInfo(m_cursor.Child(root, "Info"), game);
    ReadImages(m_cursor.Child(root, "Images"), game);
    ReadFolders(m_cursor.Child(root, "DossierImages"), game);
    ReadScenes(m_cursor.Child(root, "Scenes"), game);
}

template <class Cursor>
void ProjectElementReader<Cursor>::ReadVersion(Element version) {
    static constexpr std::string_view kNames[] = {"Major", "Minor", "Build", "Revision"};
    std::string_view v[4];
    m_cursor.Attributes(version, kNames, v);
    const int major = VersionNumber(v[0]);
    // A higher major number gets its own warning and returns, so the general one is not added for
    // the same file.
    if (major > kVersionMajor) {
        Warn(kNewerMajor);
        return;
    }
    // One ordered version, so an older build with a higher revision is not taken for a newer one.
    const auto file = std::make_tuple(major, VersionNumber(v[1]), VersionNumber(v[2]), VersionNumber(v[3]));
    // Tuples compare from left to right, and a later number counts only when the earlier ones are
    // equal. With the same major, a file ending in 0.1.9 is not newer than a program ending in
    // 0.2.0, because 1 < 2 settles it before 9 and 0 are compared.
    const auto ours = std::make_tuple(kVersionMajor, kVersionMinor, kVersionBuild, kVersionRevision);
    if (file > ours) Warn(kNewerVersion);
}

template <class Cursor>
void ProjectElementReader<Cursor>::ReadInfo(Element info, Game& game) {
    Text(Value(m_cursor.Child(info, "Nom")), game.name, kNoGameName);
    Text(Value(m_cursor.Child(info, "Auteur")), game.author, kNoAuthor);
    // A size element without value keeps the size silently; only a missing element warns.
    if (const Element width = m_cursor.Child(info, "WindowW")) {
        // ParseInt leaves the size as it was when no number starts the text, and ignores what
        // follows one: "800px" gives 800.
        if (const std::string_view raw = Value(width); Has(raw)) ParseInt(Plain(raw), game.windowWidth);
    } else {
        Warn(kNoWidth);
    }
    if (const Element height = m_cursor.Child(info, "WindowH")) {
        if (const std::string_view raw = Value(height); Has(raw)) ParseInt(Plain(raw), game.windowHeight);
    } else {
        Warn(kNoHeight);
    }
    // Cleared first, so that a file without the value gives a game that is not portable, along
    // with the warning, and not whatever flag the game came with.
    game.portable = false;
    if (const std::string_view portable = Value(m_cursor.Child(info, "Portable")); Has(portable))
        game.portable = IsTrue(portable);
    else
        Warn(kNoPortable);
}

template <class Cursor>
void ProjectElementReader<Cursor>::ReadImages(Element images, Game& game) {
    if (!images) Warn(kNoImages);
    // The old lists are dropped even when the element is missing, so the game does not keep the
    // images it came with.
    game.imageFiles.clear();
    game.imageNames.clear();
    const Element first = m_cursor.FirstChild(images);
    const size_t count = m_cursor.CountFrom(first);
    game.imageNames.reserve(count);
    game.imageFiles.reserve(count);
    static constexpr std::string_view kNames[] = {"nom", "fichier"};
    for (Element image = first; image; image = m_cursor.NextSibling(image)) {
        // Both lists grow together, with an empty stand-in for a missing half.
        std::string_view a[2];
        m_cursor.Attributes(image, kNames, a);
        Text(a[0], game.imageNames.emplace_back(), kNoImageName);
        Text(a[1], game.imageFiles.emplace_back(), kNoImageFile);
    }
}

// A missing folder list, or a folder without Contenu, gives an empty list and no warning, unlike a
// missing image list.
template <class Cursor>
void ProjectElementReader<Cursor>::ReadFolders(Element folders, Game& game) {
    game.imageFolders.clear();
    const Element first = m_cursor.FirstChild(folders);
    game.imageFolders.reserve(m_cursor.CountFrom(first));
    for (Element f = first; f; f = m_cursor.NextSibling(f)) {
        Dossier& folder = game.imageFolders.emplace_back();
        Text(m_cursor.Attribute(f, "nom"), folder.name, kNoFolderName);
        const Element firstImage = m_cursor.FirstChild(m_cursor.Child(f, "Contenu"));
        folder.imageNames.reserve(m_cursor.CountFrom(firstImage));
        for (Element image = firstImage; image; image = m_cursor.NextSibling(image)) {
            // An image without a name is left out here, since this list stands alone and has no
            // second list to stay in step with.
            if (const std::string_view raw = m_cursor.Attribute(image, "nom"); Has(raw))
                Decode(raw, folder.imageNames.emplace_back());
            else
                Warn(kNoFolderImageName);
        }
    }
}

template <class Cursor>
void ProjectElementReader<Cursor>::ReadScenes(Element scenes, Game& game) {
    if (!scenes) Warn(kNoScenes);
    game.scenes.clear();
    // Every list is sized before it is filled, when the cursor can tell, so it never reallocates
    // while it grows.
    const Element first = m_cursor.FirstChild(scenes);
    game.scenes.reserve(m_cursor.CountFrom(first));
    // The reference to the new scene stays valid while ReadScene fills it, because game.scenes
    // does not grow again until that call returns.
    for (Element s = first; s; s = m_cursor.NextSibling(s)) ReadScene(s, game.scenes.emplace_back());
}

template <class Cursor>
void ProjectElementReader<Cursor>::ReadScene(Element s, Scene& scene) {
    // The values come back in the order of these names, so a[1], a[2] and a[3] are red, green and
    // blue. Reordering the names means changing the indexes below as well.
    static constexpr std::string_view kNames[] = {"nom", "r", "v", "b", "titre"};
    std::string_view a[5];
    m_cursor.Attributes(s, kNames, a);
    Text(a[0], scene.name, kNoSceneName);
    SceneColour(a[1], scene.backgroundRed);
    SceneColour(a[2], scene.backgroundGreen);
    SceneColour(a[3], scene.backgroundBlue);
    Text(a[4], scene.windowTitle, kNoSceneTitle);

    // An empty list is not saved: its element may be missing.
    if (const Element objects = m_cursor.Child(s, "Objets"))
        ReadObjects(objects, scene);
    else
        Warn(kNoObjects);

    if (const Element positions = m_cursor.Child(s, "Positions"))
        ReadPositions(positions, scene);
    else
        Warn(kNoPositions);

    // A missing Events element gives a scene without events and no warning, unlike the two lists
    // above.
    const Element first = m_cursor.FirstChild(m_cursor.Child(s, "Events"));
    scene.events.reserve(m_cursor.CountFrom(first));
    for (Element e = first; e; e = m_cursor.NextSibling(e)) ReadEvent(e, scene.events.emplace_back());
}

template <class Cursor>
void ProjectElementReader<Cursor>::ReadObjects(Element objects, Scene& scene) {
    const Element first = m_cursor.FirstChild(objects);
    scene.objects.reserve(m_cursor.CountFrom(first));
    for (Element o = first; o; o = m_cursor.NextSibling(o)) {
        Object& object = scene.objects.emplace_back();
        Text(m_cursor.Attribute(o, "nom"), object.name, kNoObjectName);
        const Element animations = m_cursor.Child(o, "Animations");
        // The object stays in the scene, with no animations, and the loop goes on with the next
        // one.
        if (!animations) {
            Warn(kNoAnimations);
            continue;
        }
        const Element firstAnimation = m_cursor.FirstChild(animations);
        object.animations.reserve(m_cursor.CountFrom(firstAnimation));
        for (Element a = firstAnimation; a; a = m_cursor.NextSibling(a)) ReadAnimation(a, object.animations.emplace_back(8));
    }
}

template <class Cursor>
void ProjectElementReader<Cursor>::ReadAnimation(Element a, Animation& animation) {
    if (const std::string_view type = m_cursor.Attribute(a, "typeNormal"); Has(type))
        animation.typeNormal = IsNotFalse(type);
    else
        Warn(kNoDirectionType);
    const Element first = m_cursor.FirstChild(a);
    const size_t directions = m_cursor.CountFrom(first);
    animation.imageNames.reserve(directions);
    animation.frameTimes.reserve(directions);
    animation.loop.reserve(directions);
    static constexpr std::string_view kNames[] = {"Images", "boucle", "tempsEntre"};
    for (Element direction = first; direction; direction = m_cursor.NextSibling(direction)) {
        // The three lists grow together; missing values get stand-ins.
        std::string_view d[3];
        m_cursor.Attributes(direction, kNames, d);
        Text(d[0], animation.imageNames.emplace_back(), kNoDirectionImages);
        float seconds = 0;
        // The time is read into a local that starts at 0, so a direction without one still adds an
        // entry to frameTimes and the lists keep growing together.
        Float(d[2], seconds, kNoDirectionTime);
        animation.frameTimes.push_back(seconds);
        // A missing loop value is warned about and stored as not looping.
        if (!Has(d[1])) Warn(kNoDirectionLoop);
        animation.loop.push_back(Has(d[1]) && IsTrue(d[1]));
    }
}

template <class Cursor>
void ProjectElementReader<Cursor>::ReadPositions(Element positions, Scene& scene) {
    const Element first = m_cursor.FirstChild(positions);
    scene.positions.reserve(m_cursor.CountFrom(first));
    static constexpr std::string_view kNames[] = {"nom", "x", "y", "direction", "animation", "plan"};
    for (Element p = first; p; p = m_cursor.NextSibling(p)) {
        Position& position = scene.positions.emplace_back();
        // A new Position is named "noname"; clearing it keeps that default from passing for a name
        // read from the file.
        position.objectName.clear();
        std::string_view a[6];
        m_cursor.Attributes(p, kNames, a);
        Float(a[1], position.x, kNoPositionX);
        Float(a[2], position.y, kNoPositionY);
        Int(a[3], position.direction, kNoPositionDirection);
        Int(a[4], position.animation, kNoPositionAnimation);
        Int(a[5], position.plane, kNoPositionPlane);
        Text(a[0], position.objectName, kNoPositionName);
    }
}

// The type has to be read first, as it decides which other elements are looked for. Any type other
// than the three compared here is read as conditions and actions.
template <class Cursor>
void ProjectElementReader<Cursor>::ReadEvent(Element e, Event& event) {
    Text(Value(m_cursor.Child(e, "Type")), event.type, kNoEventType);
    if (event.type == "Commentaire") {
        ReadRow(e, event, kNoCommentColour, kNoCommentText1, kNoCommentText2);
    } else if (event.type == "Dossier" || event.type == "DossierFin") {
        ReadRow(e, event, kNoFolderRowColour, kNoFolderRowName, kNoFolderRowText);
    } else {
        ReadEntries(m_cursor.Child(e, "Conditions"), kNoConditions, kBadCondition, event.conditionCodes,
                    event.conditionLocal, event.conditionParameters, &event.conditionInverse);
        ReadEntries(m_cursor.Child(e, "Actions"), kNoActions, kBadAction, event.actionCodes, event.actionLocal,
                    event.actionParameters, nullptr);
    }
}

// A comment or folder row: its colour (r, v and b) and its two texts.
template <class Cursor>
void ProjectElementReader<Cursor>::ReadRow(Element e, Event& event, ProjectWarning colourMissing,
                                           ProjectWarning text1Missing, ProjectWarning text2Missing) {
    static constexpr std::string_view kNames[] = {"r", "v", "b"};
    std::string_view c[3];
    m_cursor.Attributes(m_cursor.Child(e, "Couleur"), kNames, c);
    // The three channels share one warning, so it does not tell which of them was missing.
    Int(c[0], event.red, colourMissing);
    Int(c[1], event.green, colourMissing);
    Int(c[2], event.blue, colourMissing);
    Text(Value(m_cursor.Child(e, "Com1")), event.text1, text1Missing);
    Text(Value(m_cursor.Child(e, "Com2")), event.text2, text2Missing);
}

// The conditions or the actions of an event. Each one's Type gives the code, the local flag and,
// for a condition, the inverse flag (`inverse` is null for actions); the elements after it are its
// parameters.
template <class Cursor>
void ProjectElementReader<Cursor>::ReadEntries(Element list, ProjectWarning listMissing, ProjectWarning codeMissing,
                                               std::vector<std::string>& codes, std::vector<bool>& local,
                                               std::vector<std::vector<std::string>>& parameters,
                                               std::vector<bool>* inverse) {
    if (!list) {
        Warn(listMissing);
        return;
    }
    const Element first = m_cursor.FirstChild(list);
    const size_t count = m_cursor.CountFrom(first);
    codes.reserve(count);
    local.reserve(count);
    parameters.reserve(count);
    if (inverse) inverse->reserve(count);
    static constexpr std::string_view kNames[] = {"value", "loc", "Contraire"};
    for (Element entry = first; entry; entry = m_cursor.NextSibling(entry)) {
        const Element type = m_cursor.Child(entry, "Type");
        std::string_view t[3];
        m_cursor.Attributes(type, kNames, t);
        // The test comes before anything is added, so a skipped entry leaves the lists equally
        // long. Of three conditions whose second has no code, each list gets two entries, and
        // index 1 is the third condition.
        if (!Has(t[0])) {
            Warn(codeMissing);
            continue;
        }
        Decode(t[0], codes.emplace_back());
        local.push_back(IsLocal(t[1]));
        ReadParameters(type, parameters.emplace_back());
        // Actions stop here. For a condition the flag is added even when its value is missing, as
        // false with a warning, so that inverse grows with codes.
        if (!inverse) continue;
        if (!Has(t[2])) Warn(kNoInverse);
        inverse->push_back(Has(t[2]) && IsTrue(t[2]));
    }
}

// Parameters are every element after the entry's Type, whatever their names.
template <class Cursor>
void ProjectElementReader<Cursor>::ReadParameters(Element type, std::vector<std::string>& parameters) {
    // Starting from the Type's next sibling leaves out the Type and whatever comes before it. If
    // the elements after it hold "a", nothing and "c", the parameters are "a", "" and "c", so "c"
    // is still at index 2.
    const Element first = m_cursor.NextSibling(type);
    parameters.reserve(m_cursor.CountFrom(first));
    for (Element p = first; p; p = m_cursor.NextSibling(p)) {
        // A parameter without value keeps its place, since parameters are taken by position.
        std::string& parameter = parameters.emplace_back();
        if (const std::string_view raw = Value(p); Has(raw)) Decode(raw, parameter);
    }
}

// The member templates are defined in this source file, so other sources can link only against the
// cursors instantiated here. A new cursor type needs a line of its own.
template class ProjectElementReader<XmlTreeCursor>;
template class ProjectElementReader<XmlStreamCursor>;
