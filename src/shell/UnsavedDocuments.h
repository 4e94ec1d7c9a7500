#pragma once
// The documents a user can lose, asked about by every command that ends or
// replaces the work: the case (kept in a case file) and every window that
// keeps a document of its own in a file of its own (the financial
// declaration). A command that ends the program or replaces a document asks
// `DocumentsMayGo` first, before it changes anything, and goes on only on
// its answer; no command asks in words of its own.
#include <QString>

// What a command does to the documents on the screen.
enum class Leaving {
  Quit,                // every Quit command and the close of the windows that end the program
  ClearCase,           // Clear All Data: the case and every document with it
  OpenCase,            // a case file opened: the case and every document with it
  OpenDeclaration,     // a declaration file opened: the declaration only
};

// A window that keeps a document of its own in a file of its own: what it
// is called in the question, and whether it holds entries no file keeps.
class KeptDocument {
 public:
  virtual ~KeptDocument() = default;
  virtual bool HoldsUnsavedEntries() const = 0;
  // The question's first sentence, with the document's name: "The Financial
  // Declaration Holds Entries That Have Not Been Saved To A Financial
  // Declaration File."
  virtual QString UnsavedEntriesNotice() const = 0;
  // The words a closing sentence names the document by ("The Declaration").
  virtual QString CalledShort() const = 0;
  // Whether a command of this kind loses this document.
  virtual bool LostBy(Leaving how) const = 0;
};

// The window that holds the case (the express window): whether the case on
// the screen holds what the user entered or chose and no case file keeps,
// judged by what it holds (the record a save would write against the record
// as last saved, opened or cleared, or as the program started, with the
// figures the program worked out since taken in).
class KeptCase {
 public:
  virtual ~KeptCase() = default;
  virtual bool HoldsUnsavedCase() const = 0;
};

// Asks about every document the command loses, the case first, in the
// program's words: the case as the command's own question ("Have You Saved
// Your Case Data? -  Do You Want To Quit Program?", "... Are You Sure That
// You Want To Clear All Entries?", asked every time; a case Open asks "...
// Do You Want To Open Another Case?" only when the case holds what no case
// file keeps), then each loaded window keeping a document with unsaved
// entries. True when every answer lets the work go; the first No stops the
// asking, and the command then changes nothing.
bool DocumentsMayGo(Leaving how);
