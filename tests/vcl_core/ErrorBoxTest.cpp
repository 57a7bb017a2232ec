/*
 * Checks which messages gain a closing full stop before they are shown.
 */
#include <core/Application.h>

#include <gtest/gtest.h>

TEST(ErrorBox, AddsAFullStopOnlyAfterCharactersSortingAfterTheDot) {
    const struct {
        const char* message;
        const char* shown;
    } rows[] = {
        {"Accès au fichier refusé", "Accès au fichier refusé."},
        {"Erreur E/S 5", "Erreur E/S 5."},
        {"Already stopped.", "Already stopped."},
        {"Really!", "Really!"},
        {"Ends in a dash -", "Ends in a dash -"},
        {"", ""},
    };
    // '5' (0x35) sorts after '.' (0x2E), so it gains a stop; '!' (0x21) and '-' (0x2D) sort before
    // it.
    for (const auto& row : rows)
        EXPECT_EQ(TApplication::WithFullStop(QString::fromUtf8(row.message)),
                  QString::fromUtf8(row.shown));
}
