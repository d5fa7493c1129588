#pragma once

// The effects and the music are played by number, the number of their file (effect 5 is
// "S05.wav", music 3 is "M03.wav"); each number is named here by what it sounds for.

enum class Effet : int {
    FermetureFenetre = 1, // an auxiliary window closes, before the panel music or the birds resume
    AnnonceRound = 2,
    JoueurCommence = 3,   // the human opens the round's first clash
    PreparationRound = 4, // before the deck is shuffled and laid out
    CarteJouee = 5,       // either side's card, as it starts its move to the middle
    CarteDecouverte = 6,  // a sub card turns face up as a clash is taken
    PointsGagnes = 7,     // the whole points of the side taking a clash grow
    CarteRefusee = 8,     // a click on one of the human's cards that may not be played
    // The sound button switches the main sound on; also the players window's delete button.
    SonActiveOuSuppression = 9,
    // A setting other than a volume changes in the preferences window; also the players
    // window putting the cursor into a name field.
    ReglageOuSaisie = 10,
    AnnonceGluvet = 11,
    GluvetComplete = 12,
    PartieGagnee = 13,
    PartiePerdue = 14,
};

enum class Musique : int {
    Panneau = 1, // the player-selection panel's, looping
    APropos = 2,
    CommentJouer = 3,
    Statistiques = 4, // looping
    MeilleursJoueurs = 5,
};
