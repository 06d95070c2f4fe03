#pragma once

#include <QString>

// The topics of the help pages, by number; help/<number>.html holds each.
enum HelpTopic : int {
    htManual = 1000, // "Anleitung"
    htTracking = 1001, // tracking page
    htDocument = 1005, // document dialog
    htPreview = 1007, // print preview
    htSettings = 1008, // settings dialog
    htDatabaseInfo = 1009, // database information
    htDataFolder = 1010, // data folder dialog
    htBackup = 1011, // backup dialog
    htPrivacy = 1015 // "Datenschutz"
};

// The help folder beside the program, or below the installed prefix's share
// folder; its index page stands for the help file.
QString HelpFolder();
