#pragma once

// The entries of the main window's tile menu by the index its click reports;
// separators take no index.
enum TileMenuEntry : int {
    tmeTempulin = 0,
    tmePersonen,
    tmeBereiche,
    tmeProjekte,
    tmeAuswertungen,
    tmeRechnungen,
    tmeEigeneAngaben,
    tmeEinstellungen,
    tmeDatenbank,
    tmeDatenverzeichnis,
    tmeDatensicherung,
    tmeImportExport,
    tmeAnleitung,
    tmeInformationen,
    tmeDatenschutz,
    tmeBeenden
};
