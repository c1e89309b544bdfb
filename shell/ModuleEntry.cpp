// (placeholder until the module's entry points arrive)
