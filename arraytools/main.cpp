/*
 * Creates the main form, then the results window, and runs the application.
 */
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char* argv[]) {
    forms::Application application(argc, argv);
    application.create_form(Form1);
    application.create_form(Form2);
    return application.run();
}
