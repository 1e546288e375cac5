#pragma once
// Starts the application object, creates the main window and the start-up dialogs,
// and runs the message loop until the application terminates.
int ProgramMain();
