// The version line and the about screen; the help screen is printUsage.
#pragma once

// "Quorvantelix v2.8.7.0" and a line break on standard output, flushed.
void printVersionLine();

// The 42-line about screen on standard output.
void printAboutScreen();
