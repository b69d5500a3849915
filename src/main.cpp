/*
 * Passes the arguments to runApplication, whose result becomes the exit code.
 */
#include "EntryPoint.h"

int main(int argc, char** argv)
{
    return Nestra::runApplication(argc, argv);
}
