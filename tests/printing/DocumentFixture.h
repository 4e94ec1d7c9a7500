#pragma once
// Printed documents are measured with the real fonts, so their tests start a
// GUI application (offscreen) but open no window.
#include <QGuiApplication>
#include <gtest/gtest.h>

class DocumentFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_print_doc";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  }
};
