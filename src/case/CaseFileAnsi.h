#pragma once
// Windows-1252, the 8-bit code page of case files written by earlier editions.
//
// Decoding never fails: every byte has a character (the five bytes that the
// code page leaves unassigned decode to the control characters of the same
// number, as Windows does). Encoding replaces a character the code page cannot
// hold by a visible replacement character, one per character, so that nothing
// is dropped silently.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

QString DecodeWindows1252(QByteArrayView bytes);
QByteArray EncodeWindows1252(QStringView text, char replacement = '?');

// The characters of `text` that the code page has no byte for, each once, in
// the order they first appear (a character beyond the 16-bit range whole).
// Empty when the code page holds the whole text.
QString CharactersOutsideWindows1252(QStringView text);
