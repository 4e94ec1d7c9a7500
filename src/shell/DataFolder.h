#pragma once
// The folder offered for saved case files ("DataLoc").
#include <QString>

// The folder a new installation offers: "Zpk Data" in the user's documents
// folder (the home folder when the desktop names none). A "Zpk Data" folder
// next to the program that already holds case or financial declaration
// files, as an earlier installation made it, stays in use while it can be
// written: moving it would hide the user's files. The folder is never made
// next to the program, where removing or replacing the program (or its
// build folder) would take the client files with it.
QString DefaultDataFolder();
// The same rule for a given program folder and documents folder.
QString DefaultDataFolder(const QString& programFolder, const QString& documentsFolder);

// Makes sure the data folder exists and can be written, creating it when it
// is missing. Returns an empty text when it is ready, otherwise why not, in
// words for the user.
QString PrepareDataFolder(const QString& folder);
