// DefaultClubAndAim: the club and aim point proposed at the start of every
// turn, and the aim's re-placement when the player changes club.
#pragma once

#include "game/golf/ball/ball.h"
#include "game/golf/hole/hole.h"

// Refreshes the ball's lie and height, chooses the club and sets the hole's
// aim point and flag. Returns the club.
int DefaultClubAndAim(Hole* h, Ball* b, float powerFactor);
// The aim moved along its line to the club's distance for the player.
void PlaceAimForClub(Hole* h, const Ball& b, int club, float powerFactor);
// Whole yards shown for the aim: the club's distance.
int AimYards(int club, float powerFactor);
