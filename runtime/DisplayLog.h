#pragma once

#include <string>

class ErrorReport;
class Object;

// The "Affichage" lines of the frame update and the drawing: an object stuck in a bad state would
// write the same line every frame, so each message is written once per object name and running
// scene (told apart by their error reports).
void LogDisplayOnce(const Object& object, const std::string& message);
// Forgets the lines written for a running scene, so a reloaded scene reports again.
void ForgetDisplayLog(const ErrorReport* report);
