/*
 * Entry point of the windowless converter. It gathers the arguments as UTF-8, lets the first word
 * choose the results, startlist or watch command, and returns the status of that command's runner,
 * which gets the remaining words. An information option, or the word "help", is answered with the
 * help text or the version. Anything else is a usage error on standard error.
 */
#include "app/convert/Commands.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>
#endif

namespace {

constexpr std::string_view kHelp
    = "Usage : vexar-convert COMMANDE [OPTION]... FICHIER...\n"
      "        vexar-convert [--help | --version]\n"
      "Convertit sans fenêtre, comme vexar-sorvane, les comptes rendus de résultats\n"
      "du chronométrage en fichiers de retour et une liste de départ en liste caméra.\n"
      "\n"
      "Commandes :\n"
      "  results --return DOSSIER [--temp DOSSIER] [--star] FICHIER.cl...\n"
      "      convertit les comptes rendus (*.cl), dans l'ordre donné, en fichiers de\n"
      "      retour LSTRRSLT.txt et LSTRslt.txt, réécrits après chaque compte rendu\n"
      "  startlist --camera DOSSIER --temp DOSSIER [--star] FICHIER.evt\n"
      "      convertit une liste de départ (*.evt) en Startlist.csv dans le dossier\n"
      "      de la caméra et en un fichier temporaire par course dans le dossier\n"
      "      temporaire\n"
      "  watch --results DOSSIER --return DOSSIER [--temp DOSSIER] [--star]\n"
      "        [--journal FICHIER]\n"
      "      surveille le dossier des comptes rendus une fois par seconde et convertit\n"
      "      chacun dès qu'il ne change plus, comme le mode automatique, jusqu'à\n"
      "      Ctrl+C ou SIGTERM\n"
      "\n"
      "  -h, --help     affiche cette aide et sort\n"
      "      --version  affiche la version et sort\n"
      "L'aide d'une commande : vexar-convert COMMANDE --help.\n"
      "\n"
      "Code de retour : 0 succès, 1 une conversion a échoué, 2 erreur d'utilisation.\n";

// The arguments as UTF-8 text, which is what the conversions take paths in. On Windows the
// narrow argv is in the system code page, so the wide command line is read instead.
std::vector<std::string> argumentsOf(int argc, char** argv)
{
#ifdef _WIN32
    (void)argc, (void)argv;
    std::vector<std::string> words;
    int count = 0;
    // The wide list holds the program's name at index 0, which is why the loop starts at 1. If the
    // call fails it returns null, the loop does nothing, and main reports a missing command.
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide && i < count; ++i) {
        // With no buffer and a length of -1, the call returns the bytes needed including the
        // terminating NUL. For "ab" this gives 3, so the string is sized 2.
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string word(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, word.data(), size, nullptr, nullptr);
        words.push_back(std::move(word));
    }
    LocalFree(wide);
    // Console output is switched to UTF-8 so that the accented French messages show as written.
    SetConsoleOutputCP(CP_UTF8);
    return words;
#else
    // argv[0] is the program's name, so copying starts at argv + 1.
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vexar::app;
    const std::vector<std::string> words = argumentsOf(argc, argv);
    if (words.empty())
        return usageError(std::cerr, kProgramName, "commande manquante : results, startlist ou watch");
    const std::string& command = words.front();
    // The command's own arguments, without the command word, are copied for the runner.
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (command == "results")
        return runResultsCommand(rest, std::cout, std::cerr);
    if (command == "startlist")
        return runStartlistCommand(rest, std::cout, std::cerr);
    if (command == "watch")
        return runWatchCommand(rest, std::cout, std::cerr);
    // "help" was the first way to ask, and still is
    if (command.starts_with("-") || command == "help") {
        // A string, not a view: the choice between the two texts makes a temporary.
        const std::string asked = command == "help" ? std::string("--help") : command;
        // Because "help" has become "--help", both spellings pass the same check. "-x" fails it,
        // and the error names the word as typed.
        if (!isInformationOption(asked))
            return usageError(std::cerr, kProgramName, "option inconnue « " + command + " »");
        // An information option takes nothing after it: "--help foo" is refused and names "foo".
        if (!rest.empty())
            return usageError(std::cerr, kProgramName, "argument inattendu « " + rest.front() + " »");
        answerInformationOption(asked, kHelp, std::cout);
        return kSuccess;
    }
    return usageError(std::cerr, kProgramName, "commande inconnue « " + command + " »");
}
