// The page side of the Web Audio output (WebAudio.cpp): one AudioContext, one sound at a time,
// where its playback is, and a short sound over it, which the context mixes. Linked with --js-library.
mergeInto(LibraryManager.library, {
  $zakonAudio: {
    context: null,   // the AudioContext, made on the first gesture
    source: null,    // the sound playing
    overlay: null,   // the short sound over it
    // Where playback is: the sound's length and rate, and the context's time at its start.
    played: {frames: 0, rate: 1, start: 0, ended: false},
    // Browsers let sound start only from a gesture, and the program answers a gesture a turn
    // later, outside it: so every gesture on the page makes or wakes the context.
    unlock: function () {
      if (!zakonAudio.context) zakonAudio.context = new AudioContext();
      if (zakonAudio.context.state === 'suspended') zakonAudio.context.resume();
    },
  },

  zakon_audio_available__deps: ['$zakonAudio'],
  zakon_audio_available: function () {
    if (!window.AudioContext) return 0;
    ['mousedown', 'touchend', 'keydown', 'click'].forEach(function (type) {
      document.addEventListener(type, zakonAudio.unlock, {capture: true, passive: true});
    });
    return 1;
  },

  // PCM samples (8-bit unsigned or 16-bit signed, channels interleaved) into one AudioBuffer.
  $zakonAudioBuffer__deps: ['$zakonAudio'],
  $zakonAudioBuffer: function (samples, bytes, rate, channels, bits) {
    var audio = zakonAudio.context;
    var frames = Math.floor(bytes / (channels * bits / 8));
    var buffer = audio.createBuffer(channels, frames, rate);
    for (var c = 0; c < channels; ++c) {
      var out = buffer.getChannelData(c);
      if (bits === 16) {
        var in16 = HEAP16.subarray(samples >> 1, (samples >> 1) + frames * channels);
        for (var i = 0; i < frames; ++i) out[i] = in16[i * channels + c] / 32768;
      } else {
        var in8 = HEAPU8.subarray(samples, samples + frames * channels);
        for (var j = 0; j < frames; ++j) out[j] = (in8[j * channels + c] - 128) / 128;
      }
    }
    return buffer;
  },

  zakon_audio_start__deps: ['$zakonAudio', '$zakonAudioBuffer', 'zakon_audio_stop'],
  zakon_audio_start: function (samples, bytes, rate, channels, bits) {
    _zakon_audio_stop();
    zakonAudio.unlock();
    var audio = zakonAudio.context;
    var buffer = zakonAudioBuffer(samples, bytes, rate, channels, bits);
    var frames = buffer.length;
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.onended = function () {
      if (zakonAudio.source !== source) return;
      zakonAudio.source = null;
      zakonAudio.played.ended = true;
    };
    source.start();
    zakonAudio.source = source;
    zakonAudio.played = {frames: frames, rate: rate, start: audio.currentTime, ended: false};
  },

  // Frames consumed: from the context's clock since the start, the whole sound once it ended.
  zakon_audio_played_frames__deps: ['$zakonAudio'],
  zakon_audio_played_frames: function () {
    var played = zakonAudio.played;
    if (played.ended) return played.frames;
    if (!zakonAudio.source) return 0;
    var elapsed = Math.max(0, zakonAudio.context.currentTime - played.start);
    return Math.min(played.frames, Math.floor(elapsed * played.rate));
  },

  zakon_audio_stop__deps: ['$zakonAudio'],
  zakon_audio_stop: function () {
    if (zakonAudio.overlay) zakonAudio.overlay.stop();
    zakonAudio.overlay = null;
    if (!zakonAudio.source) return;
    zakonAudio.source.onended = null;
    zakonAudio.source.stop();
    zakonAudio.source = null;
    zakonAudio.played = {frames: 0, rate: 1, start: 0, ended: false};
  },

  // The short sound, a source of its own beside the sound playing: the context adds them.
  zakon_audio_overlay__deps: ['$zakonAudio', '$zakonAudioBuffer'],
  zakon_audio_overlay: function (samples, bytes, rate, channels, bits) {
    zakonAudio.unlock();
    if (zakonAudio.overlay) zakonAudio.overlay.stop();
    var source = zakonAudio.context.createBufferSource();
    source.buffer = zakonAudioBuffer(samples, bytes, rate, channels, bits);
    source.connect(zakonAudio.context.destination);
    source.onended = function () {
      if (zakonAudio.overlay === source) zakonAudio.overlay = null;
    };
    source.start();
    zakonAudio.overlay = source;
  },
});
