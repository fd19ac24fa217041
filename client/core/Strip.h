#pragma once

// Which of the two object strips: the player's Objs, or the place's ObjPos over the scene.
enum class Strip { Player, Place };
