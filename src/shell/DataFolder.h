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

// The name a save proposes for a document of the case: the case's name (the
// claimant's name on the express window) and the document's, "Smith v. Jones
// - Financial Declaration - Claimant" and `ext`, without the letters no file
// name may hold. Each party's declaration, printed or saved, names its party
// so that saving one never proposes the other's file. The name is one the
// writer takes (MaxFileNameBytes): the document's name keeps its room and
// the case's gives up its end, whole letters at a time. With neither name,
// "Printout".
QString ProposedFileName(const QString& caseName, const QString& document, const QString& ext);
// A name as a part of a proposed file name: without the letters no file
// name may hold, and the blanks around it.
QString FileNamePart(const QString& name);
