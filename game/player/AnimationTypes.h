// The character animation enumerations shared by the player controller, the model and the IK.
#pragma once

enum class AnimationState { Idle = 0, Move = 1, Falling = 2, HardFalling = 3, Dead = 4, Fly = 5 };
enum class LandingType { Normal = 0, Hard = 1 };
enum class FallingType { Normal = 0, Hard = 1 };
enum class IKType { RightHand = 0, LeftHand = 1 };
