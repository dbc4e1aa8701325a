/*
 * Reduces a game to one 64-bit number by feeding its fields, in a fixed order, into a running
 * hash. GameFingerprint feeds the game's own fields, then its scenes, and the Add overloads
 * descend into objects, animations, positions and events, all sharing one Digest. Equal content
 * gives equal digests within a build; a field not fed here can change unnoticed, and reordering
 * the calls changes the result.
 */
#include "app/GameFingerprint.h"

#include "model/Game.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// FNV-1a over the saved fields; every list is prefixed by its length so that moving an item
// from one list to the next changes the digest.
class Digest {
public:
    void Bytes(const void* data, std::size_t n) {
        // Read as unsigned, since a negative char would sign-extend and flip the upper hash bits
        // too.
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            m_hash ^= p[i];
            m_hash *= 1099511628211ull;
        }
    }
    // Widens to eight bytes, so a bool, an int and a size each add the same amount of input.
    void Int(long long v) { Bytes(&v, sizeof v); }
    void Float(float v) {
        std::uint32_t bits;
        // Takes the bit pattern, not the value: 1.5 and 1.25 stay distinct where a cast to integer
        // would make both 1.
        std::memcpy(&bits, &v, sizeof bits);
        Int(bits);
    }
    void Text(const std::string& s) {
        // The length keeps neighbours apart: "ab" then "c" feeds 2, ab, 1, c, while "a" then "bc"
        // feeds 1, a, 2, bc.
        Int(static_cast<long long>(s.size()));
        Bytes(s.data(), s.size());
    }
    void Texts(const std::vector<std::string>& list) {
        Int(static_cast<long long>(list.size()));
        for (const std::string& s : list) Text(s);
    }
    // A vector<bool> has no byte array to hand to Bytes, so each flag goes in as an integer.
    void Flags(const std::vector<bool>& list) {
        Int(static_cast<long long>(list.size()));
        for (bool b : list) Int(b);
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
};

void Add(Digest& d, const Animation& a) {
    d.Int(a.typeNormal);
    d.Texts(a.imageNames);
    d.Flags(a.loop);
    d.Int(static_cast<long long>(a.frameTimes.size()));
    for (float t : a.frameTimes) d.Float(t);
}

void Add(Digest& d, const Event& e) {
    d.Text(e.type);
    d.Texts(e.conditionCodes);
    d.Flags(e.conditionLocal);
    d.Flags(e.conditionInverse);
    d.Int(static_cast<long long>(e.conditionParameters.size()));
    for (const auto& p : e.conditionParameters) d.Texts(p);
    d.Texts(e.actionCodes);
    d.Flags(e.actionLocal);
    d.Int(static_cast<long long>(e.actionParameters.size()));
    for (const auto& p : e.actionParameters) d.Texts(p);
    d.Int(e.red), d.Int(e.green), d.Int(e.blue);
    d.Text(e.text1);
    d.Text(e.text2);
}

void Add(Digest& d, const Scene& s) {
    d.Text(s.name);
    d.Int(s.backgroundRed), d.Int(s.backgroundGreen), d.Int(s.backgroundBlue);
    d.Text(s.windowTitle);
    d.Int(static_cast<long long>(s.objects.size()));
    for (const Object& o : s.objects) {
        d.Text(o.name);
        d.Int(static_cast<long long>(o.animations.size()));
        for (const Animation& a : o.animations) Add(d, a);
    }
    // Positions count in list order: swapping two different ones changes the digest.
    d.Int(static_cast<long long>(s.positions.size()));
    for (const Position& p : s.positions) {
        d.Text(p.objectName);
        d.Float(p.x), d.Float(p.y);
        d.Int(p.direction), d.Int(p.plane), d.Int(p.animation);
    }
    d.Int(static_cast<long long>(s.events.size()));
    for (const Event& e : s.events) Add(d, e);
}

}  // namespace

std::uint64_t GameFingerprint(const Game& game) {
    Digest d;
    d.Text(game.name);
    d.Text(game.author);
    d.Int(game.windowWidth), d.Int(game.windowHeight), d.Int(game.portable);
    d.Texts(game.imageFiles);
    d.Texts(game.imageNames);
    d.Int(static_cast<long long>(game.imageFolders.size()));
    for (const Dossier& f : game.imageFolders) {
        d.Text(f.name);
        d.Texts(f.imageNames);
    }
    d.Int(static_cast<long long>(game.scenes.size()));
    for (const Scene& s : game.scenes) Add(d, s);
    return d.Value();
}
