/*
 * Holds the sentences of the command line in French and in English and hands out the set for a
 * language. Each set is one TCommandLineTexts, built by a function of its own and kept for the
 * life of the program. The texts are used by ReadCommandLine, HelpText and TRun, which fill %1 and
 * %2 with arg(), so both sets must keep the same marks with the same meaning. A change of meaning
 * in one set needs the same change in the other.
 */
#include "CommandLineTexts.h"

namespace {

TCommandLineTexts French() {
    return {
        .Usage = QStringLiteral(
            "Utilisation :\n"
            "  brivane [DOSSIER]\n"
            "  brivane --list [-m MASQUE] [-r] [-0] [DOSSIER...]\n"
            "  brivane --clean [-m MASQUE] [-n | -y] [-r] [-0] [DOSSIER...]\n"
            "\n"
            "Sans option, ouvre la fenêtre sur DOSSIER (le dossier courant par défaut).\n"
            "--list affiche ce que montre la liste des fichiers de la fenêtre ; --clean\n"
            "supprime ce que supprime son bouton Nettoyer quand aucun fichier n'est\n"
            "sélectionné, dans chaque DOSSIER (le dossier courant par défaut).\n"),
        .OptionsHeading = QStringLiteral("Options :"),
        .ListOption = QStringLiteral("affiche les fichiers que la liste montre, dans son ordre"),
        .CleanOption = QStringLiteral("supprime les fichiers que le masque désigne"),
        .DryRunOption =
            QStringLiteral("avec --clean : affiche ce qui serait supprimé, sans rien supprimer"),
        .MaskOption =
            QStringLiteral("le masque, ses motifs séparés par « ; » (par défaut : *.~?\?)"),
        .MaskValue = QStringLiteral("MASQUE"),
        .RecursiveOption = QStringLiteral(
            "aussi dans chaque sous-dossier, sans suivre de lien ni changer de système de "
            "fichiers"),
        .YesOption = QStringLiteral("avec --clean : supprime sans demander de confirmation"),
        .NullOption =
            QStringLiteral("termine chaque chemin affiché par un octet nul (NUL) au lieu d'un saut "
                           "de ligne"),
        .HelpOption = QStringLiteral("affiche cette aide"),
        .VersionOption = QStringLiteral("affiche la version"),
        .ExitStatus = QStringLiteral(
            "Code de sortie :\n"
            "  0  tout ce qui était visé est supprimé (ou affiché)\n"
            "  1  des fichiers sont restés, chacun signalé « chemin: message »\n"
            "  2  utilisation incorrecte, DOSSIER impossible à ouvrir, ou --clean sans\n"
            "     terminal pour demander confirmation ni --yes ni --dry-run\n"),
        .UnknownOption = QStringLiteral("brivane: option inconnue : %1 (voir brivane --help)"),
        .MissingValue = QStringLiteral("brivane: %1 attend une valeur (voir brivane --help)"),
        .NeedsAction =
            QStringLiteral("brivane: %1 va avec --list ou --clean (voir brivane --help)"),
        .NeedsClean = QStringLiteral("brivane: %1 va avec --clean (voir brivane --help)"),
        .CannotGoTogether =
            QStringLiteral("brivane: %1 et %2 ne vont pas ensemble (voir brivane --help)"),
        .CannotOpen = QStringLiteral("brivane: %1: %2"),
        .OtherFileSystem = QStringLiteral("brivane: %1: non parcouru : autre système de fichiers"),
        .NoLongerTheFolderRead =
            QStringLiteral("brivane: %1: non parcouru : ce n'est plus le dossier lu"),
        .Confirmation = QStringLiteral("%1 fichiers à supprimer dans %2. Les supprimer ? [o/N] "),
        .YesAnswers = {QStringLiteral("o"), QStringLiteral("oui"), QStringLiteral("y"),
                       QStringLiteral("yes")},
        .NoTerminalToAsk = QStringLiteral(
            "brivane: aucun terminal pour demander confirmation : rien n'est supprimé ; ajoutez "
            "--yes pour supprimer, ou --dry-run pour voir ce qui le serait"),
        .NoDisplay = QStringLiteral(
            "brivane: aucun écran où ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY) ; "
            "voir brivane --help pour l'utiliser en ligne de commande"),
    };
}

// The same members as in French(), with the marks in the same roles: in CannotOpen %1 is the
// folder and %2 the reason; in Confirmation %1 is the count and %2 the folders, so 12 files in src
// and doc read "12 files to delete in src, doc. Delete them? [y/N] ". That text ends with a space
// and no newline, which leaves the answer on the question's line. The default mask written in
// MaskOption repeats the initial value of TCommandLine::Mask, here and in French(), and must
// change with it.
TCommandLineTexts English() {
    return {
        .Usage = QStringLiteral(
            "Usage:\n"
            "  brivane [FOLDER]\n"
            "  brivane --list [-m MASK] [-r] [-0] [FOLDER...]\n"
            "  brivane --clean [-m MASK] [-n | -y] [-r] [-0] [FOLDER...]\n"
            "\n"
            "Without options, opens the window on FOLDER (the current folder by default).\n"
            "--list prints what the window's file list shows; --clean deletes what its\n"
            "Clean button deletes with no file selected, in each FOLDER (the current\n"
            "folder by default).\n"),
        .OptionsHeading = QStringLiteral("Options:"),
        .ListOption = QStringLiteral("print the files the list shows, in its order"),
        .CleanOption = QStringLiteral("delete the files the mask names"),
        .DryRunOption = QStringLiteral("with --clean: print what would be deleted, delete nothing"),
        .MaskOption = QStringLiteral("the mask, its patterns separated by \";\" (default: *.~?\?)"),
        .MaskValue = QStringLiteral("MASK"),
        .RecursiveOption = QStringLiteral(
            "in every sub-folder too, never through a link nor onto another file system"),
        .YesOption = QStringLiteral("with --clean: delete without asking for confirmation"),
        .NullOption = QStringLiteral("end each path printed with a NUL byte instead of a newline"),
        .HelpOption = QStringLiteral("print this help"),
        .VersionOption = QStringLiteral("print the version"),
        .ExitStatus = QStringLiteral(
            "Exit status:\n"
            "  0  everything aimed at is gone (or printed)\n"
            "  1  some files stayed, each reported as \"path: message\"\n"
            "  2  wrong use, a FOLDER that cannot be opened, or --clean with no terminal\n"
            "     to ask for confirmation and neither --yes nor --dry-run\n"),
        .UnknownOption = QStringLiteral("brivane: unknown option: %1 (see brivane --help)"),
        .MissingValue = QStringLiteral("brivane: %1 needs a value (see brivane --help)"),
        .NeedsAction =
            QStringLiteral("brivane: %1 goes with --list or --clean (see brivane --help)"),
        .NeedsClean = QStringLiteral("brivane: %1 goes with --clean (see brivane --help)"),
        .CannotGoTogether =
            QStringLiteral("brivane: %1 and %2 cannot go together (see brivane --help)"),
        .CannotOpen = QStringLiteral("brivane: %1: %2"),
        .OtherFileSystem = QStringLiteral("brivane: %1: not entered: another file system"),
        .NoLongerTheFolderRead =
            QStringLiteral("brivane: %1: not entered: no longer the folder read"),
        .Confirmation = QStringLiteral("%1 files to delete in %2. Delete them? [y/N] "),
        .YesAnswers = {QStringLiteral("y"), QStringLiteral("yes")},
        .NoTerminalToAsk = QStringLiteral(
            "brivane: no terminal to ask for confirmation: nothing deleted; add --yes to delete, "
            "or --dry-run to see what would be"),
        .NoDisplay = QStringLiteral(
            "brivane: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set); see brivane --help to use it from the command line"),
    };
}

} // namespace

// Gives a reference that stays valid until the program destroys its statics, so callers such as
// TRun may keep it. A language other than French gets the English set.
const TCommandLineTexts& CommandLineTextsOf(TLanguage language) {
    // Both sets are built at the first call, whatever the language asked for, and later calls only
    // choose between them; C++ makes that first initialisation happen once even with several
    // threads.
    static const TCommandLineTexts french = French();
    static const TCommandLineTexts english = English();
    return language == TLanguage::French ? french : english;
}
