/*
 * Turns the command line into a PlayerOptions in one pass over the arguments, and holds the help
 * text. The parser fills a local copy and hands it over only once the last argument is accepted. A
 * repeated --frames or --screenshot keeps the last value, while repeated --hold-key values add up.
 */
#include "player/PlayerOptions.h"

#include "runtime/events/InputNames.h"

#include <charconv>

namespace {

// No test plays for more than a few minutes at 60 frames per second.
constexpr int kMostFrames = 100000;

// The text must be a number from end to end: "12x" stops at the x, so `last` differs from `end`,
// while an empty text or a number too large for int sets `failure`. `frames` is written only on
// success.
bool ReadFrames(const std::string& text, int& frames) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || last != end || value < 1 || value > kMostFrames)
        return false;
    frames = value;
    return true;
}

}  // namespace

bool ParsePlayerOptions(const std::vector<std::string>& args, PlayerOptions& options, std::string& error) {
    PlayerOptions read;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Reading goes on after --help, so a bad option later in the line still makes the
            // whole parse fail.
            read.help = true;
            continue;
        }
        // Past this test the option is one that takes a value. A new one must be added here and in
        // the chain below, whose final else treats whatever is left as --hold-key.
        if (arg != "--frames" && arg != "--screenshot" && arg != "--hold-key") {
            error = "Option inconnue : " + arg + " (Start --help donne la liste des options).";
            return false;
        }
        if (i + 1 >= args.size()) {
            error = "L'option " + arg + " attend une valeur.";
            return false;
        }
        // Steps over the value, so that the loop resumes at the next option. The value is taken as
        // it stands, dashes included: "--screenshot --help" names a file "--help".
        const std::string& value = args[++i];
        if (arg == "--frames") {
            if (!ReadFrames(value, read.frames)) {
                error = "Nombre d'images invalide pour --frames : " + value + " (de 1 à " +
                        std::to_string(kMostFrames) + ").";
                return false;
            }
        } else if (arg == "--screenshot") {
            if (value.empty()) {
                error = "L'option --screenshot attend un nom de fichier.";
                return false;
            }
            read.screenshot = value;
        } else {
            const sf::Keyboard::Key key = KeyFromName(value);
            if (key == sf::Keyboard::Unknown) {
                error = "Touche inconnue pour --hold-key : " + value + ".";
                return false;
            }
            read.heldKeys.push_back(key);
        }
    }
    options = read;
    return true;
}

std::string PlayerHelpText() {
    return "Utilisation : ./Start\n"
           "\n"
           "Lance le jeu compilé \"gam.eov\" qui se trouve dans le même dossier que Start,\n"
           "quel que soit le dossier courant. Le journal log.txt est écrit dans ce dossier.\n"
           "Fermer la fenêtre termine le jeu.\n"
           "\n"
           "Options réservées aux essais automatiques :\n"
           "  --frames N           s'arrête après N images\n"
           "  --screenshot F.png   enregistre la dernière image affichée dans F.png\n"
           "  --hold-key TOUCHE    tient la touche enfoncée pendant tout le jeu (nom des évènements :\n"
           "                       Right, Left, Space, a...) ; l'option peut être répétée\n"
           "  --help               affiche ce texte\n"
           "\n"
           "Codes de sortie : 0 jeu terminé, 2 option invalide, 3 fichier gam.eov absent ou illisible,\n"
           "4 image du jeu manquante, 5 fenêtre impossible à ouvrir, 6 capture impossible à enregistrer.\n";
}
