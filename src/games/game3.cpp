// Games.
