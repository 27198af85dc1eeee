// Filled in by the main window.
