#pragma once
// Start-up and shutdown of the face generator: made after the settings are read unless
// "nofacegen" or disable_facegen switch it off, installed as the person pictures'
// generator and as the new coaches' picture maker, and given up again when any part of
// the kit fails to load.
class APP_FACE_GENERATOR_STARTUP
{
  public:
    // True when a generator runs afterwards.
    static bool start();
    static void stop();
    // The face settings of the preferences reach the generator.
    static void copy_settings();
};
