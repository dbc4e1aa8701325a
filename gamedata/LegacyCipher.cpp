#include "gamedata/LegacyCipher.h"

#include "model/ResourcePaths.h"
#include "model/SaveFileAtomically.h"

#include <crypto++/base64.h>
#include <crypto++/default.h>
#include <crypto++/filters.h>

#include <exception>
#include <utility>

namespace {

// A data file is the Base64 text of a project file that the reader would accept: anything larger is
// refused before it is read into memory.
constexpr size_t kLargestDataFile = size_t{1} << 31;
// Salt and encrypted key check, then the message padded to whole blocks of the cipher.
constexpr size_t kHeaderBytes = 16;
constexpr size_t kBlockBytes = 8;

const CryptoPP::byte* PhraseBytes(const std::string& pass) {
    return reinterpret_cast<const CryptoPP::byte*>(pass.data());
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The Base64 decoder skips what it does not know, so a damaged file would decode into other bytes
// without a word: check the text first. Gives the number of bytes it decodes to, or false.
bool CheckBase64Text(const std::string& text, size_t& decodedBytes) {
    size_t letters = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        // A letter after the padding, or anything outside the alphabet, is no Base64 text.
        if (padding != 0 || !IsBase64Letter(c)) return false;
        ++letters;
    }
    if (padding > 2 || (letters + padding) % 4 != 0) return false;
    decodedBytes = (letters + padding) / 4 * 3 - padding;
    return true;
}

}  // namespace

bool EncodeGameBytes(const std::string& plain, const std::string& pass, std::string& encoded, std::string& error) {
    std::string text;
    try {
        CryptoPP::StringSource source(
            plain, true,
            new CryptoPP::LegacyEncryptor(PhraseBytes(pass), pass.size(),
                                          new CryptoPP::Base64Encoder(new CryptoPP::StringSink(text), true, 72)));
    } catch (const CryptoPP::Exception&) {
        error = "Le chiffrement des données du jeu a échoué.";
        return false;
    } catch (const std::exception&) {
        error = "Le chiffrement des données du jeu a échoué : mémoire insuffisante.";
        return false;
    }
    encoded = std::move(text);
    return true;
}

bool DecodeGameBytes(const std::string& encoded, const std::string& pass, std::string& plain, std::string& error) {
    size_t decodedBytes = 0;
    if (!CheckBase64Text(encoded, decodedBytes)) {
        error = "Les données du jeu ne sont pas un texte Base64 : le fichier est endommagé.";
        return false;
    }
    if (decodedBytes < kHeaderBytes + kBlockBytes || decodedBytes % kBlockBytes != 0) {
        error = "Les données du jeu sont tronquées ou endommagées.";
        return false;
    }
    std::string text;
    try {
        CryptoPP::StringSource source(
            encoded, true,
            new CryptoPP::Base64Decoder(
                new CryptoPP::LegacyDecryptor(PhraseBytes(pass), pass.size(), new CryptoPP::StringSink(text))));
    } catch (const CryptoPP::KeyBadErr&) {
        error = "La phrase de passe ne permet pas de lire les données du jeu,\nou elles sont endommagées.";
        return false;
    } catch (const CryptoPP::Exception&) {
        error = "Les données du jeu sont endommagées : leur déchiffrement a échoué.";
        return false;
    } catch (const std::exception&) {
        error = "Le déchiffrement des données du jeu a échoué : mémoire insuffisante.";
        return false;
    }
    plain = std::move(text);
    return true;
}

bool EncodeGameFile(const std::string& plainPath, const std::string& outPath, const std::string& pass,
                    std::string& error) {
    std::string plain;
    if (!ReadRegularFile(plainPath, kLargestDataFile, plain)) {
        error = "Impossible de lire le fichier " + plainPath + ".\nLes données du jeu n'ont pas été écrites.";
        return false;
    }
    std::string encoded;
    if (!EncodeGameBytes(plain, pass, encoded, error)) return false;
    if (!SaveFileAtomically(outPath, encoded)) {
        error = "Impossible d'écrire le fichier " + outPath +
                ".\nVérifiez que le disque comporte assez d'espace disque,\nou qu'il n'est pas protégé en écriture.";
        return false;
    }
    return true;
}

bool DecodeGameFile(const std::string& archivePath, const std::string& pass, std::string& plain, std::string& error) {
    std::string encoded;
    if (!IsRegularFile(archivePath)) {
        error = "Le fichier de données du jeu " + archivePath + " est introuvable.";
        return false;
    }
    if (!ReadRegularFile(archivePath, kLargestDataFile, encoded)) {
        error = "Impossible de lire le fichier de données du jeu " + archivePath + ".";
        return false;
    }
    std::string detail;
    if (!DecodeGameBytes(encoded, pass, plain, detail)) {
        error = archivePath + " : " + detail;
        return false;
    }
    return true;
}
