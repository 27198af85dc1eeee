// Picture buttons.
