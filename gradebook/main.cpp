/*
 * Runs the gradebook form in an application and returns its exit code.
 */
#include "Unit1.h"

int main(int argc, char** argv) {
    forms::Application Application(argc, argv);
    Application.create_form(Form1);
    return Application.run();
}
