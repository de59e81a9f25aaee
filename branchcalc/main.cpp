/*
 * Creates Form1 and returns the exit status of the application's event loop.
 */
#include "Unit1.h"

int main(int argc, char* argv[]) {
    forms::Application application(argc, argv);
    application.create_form(Form1);
    return application.run();
}
