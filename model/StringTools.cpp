/*
 * Turns numbers into text and cuts text into pieces. Every splitting function goes through
 * ForEachPiece, which owns the rules on empty pieces and passes views into the caller's text; the
 * callers differ in where they put a piece: existing slots, new strings or integers. The Spliter
 * pair also writes to the log.
 */
#include "StringTools.h"

#include "Log.h"
#include "NumberText.h"

#include <string_view>

namespace {

// Calls `take` with each piece, as repeated getline calls would read them.
template <typename Take>
int ForEachPiece(std::string_view text, char separator, Take take) {
    int count = 0;
    std::size_t pos = 0;
    // "a;;b;" gives "a", "" and "b": after the last separator pos equals the size, so the loop
    // ends without a fourth piece. Empty text gives 0.
    while (pos < text.size()) {
        const std::size_t end = text.find(separator, pos);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        take(count, text.substr(pos, stop - pos));
        ++count;
        pos = end == std::string_view::npos ? text.size() : end + 1;
    }
    return count;
}

}  // namespace

int FindString(const std::vector<std::string>& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string FloatToString(float value) {
    return FormatGeneral6(static_cast<double>(value));
}

std::string ToString(int value) {
    return FormatInt(value);
}

std::string IntToString(int value) {
    return FormatInt(value);
}

int Spliter(std::string* pieces, std::size_t capacity, const std::string& text, char separator, int limit) {
    EcrireLog(" Algo", "Appel de Spliter avec " + text);
    const int count = ForEachPiece(text, separator, [&](int i, std::string_view piece) {
        const bool allowed = limit == -1 || i < limit;
        // A piece that doesn't fit is still counted, so a result above the capacity tells the
        // caller that some were dropped. Slots past the last piece keep their old text.
        if (allowed && static_cast<std::size_t>(i) < capacity && pieces != nullptr) {
            pieces[i].assign(piece.data(), piece.size());
        }
    });
    EcrireLog(" Algo", "Appel de Spliter FIN");
    return count;
}

int Spliter(std::vector<std::string>& pieces, const std::string& text, char separator, int limit) {
    // The vector's size, not its reserved capacity, is the bound: an empty vector stores nothing
    // yet still gets the count.
    return Spliter(pieces.data(), pieces.size(), text, separator, limit);
}

int SplitString(std::vector<std::string>& pieces, const std::string& text, char separator) {
    return ForEachPiece(text, separator,
                        [&](int, std::string_view piece) { pieces.emplace_back(piece.data(), piece.size()); });
}

std::vector<std::string> SplitString(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    SplitString(pieces, text, separator);
    return pieces;
}

int SplitInts(std::vector<int>& values, const std::string& text, char separator) {
    return ForEachPiece(text, separator, [&](int, std::string_view piece) { values.push_back(ToInt(piece)); });
}
