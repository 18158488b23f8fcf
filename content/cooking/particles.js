// From the short descriptions of particles.yaml to the Particle Designer form that the app reads.
import { readYaml } from "../toolkit/api.js";

const CHANNELS = ["Red", "Green", "Blue", "Alpha"];
const ORDINARY_BLEND = { blendFuncSource: 770, blendFuncDestination: 771 };
const SIZE_VARIANCE = 0.3;
const TEXTURE_SIZES = { puff: 96, drop: 32, crumb: 32 };

function colourFields(prefix, hex) {
  const value = (index) => Number((parseInt(hex.slice(2 * index, 2 * index + 2), 16) / 255).toFixed(3));
  return Object.fromEntries(CHANNELS.map((channel, index) => [prefix + channel, value(index)]));
}

function describe(effect, textureFileName) {
  const { burst = -1, rate, life, spread, angle, speed, gravity, size, spin = 0 } = effect;
  const [start, finish] = effect.colours ?? ["ffffffff", "ffffffa0"];
  return {
    textureFileName,
    emitterType: 0,
    absolutePosition: effect.loose ?? false,
    duration: burst,
    maxParticles: Math.round(rate * life[0]), // an emitter makes this many in one lifespan
    particleLifespan: life[0],
    particleLifespanVariance: life[1],
    sourcePositionVariancex: spread[0],
    sourcePositionVariancey: spread[1],
    angle: angle[0],
    angleVariance: angle[1],
    speed: speed[0],
    speedVariance: speed[1],
    gravityx: 0,
    gravityy: gravity,
    startParticleSize: size[0],
    startParticleSizeVariance: Math.round(size[0] * SIZE_VARIANCE),
    finishParticleSize: size[1],
    finishParticleSizeVariance: Math.round(size[1] * SIZE_VARIANCE),
    rotationStartVariance: spin,
    rotationEndVariance: spin,
    ...colourFields("startColor", start),
    ...colourFields("finishColor", finish),
    ...ORDINARY_BLEND,
  };
}

export function particles(build, folder) {
  const texturePath = (name) => `${folder}/particles/${name}.png`;
  for (const [name, side] of Object.entries(TEXTURE_SIZES)) {
    build.picture(texturePath(name), `props/marks.svg#${name}`, { size: [side, side] });
  }
  for (const [name, effect] of Object.entries(readYaml(build.path("particles.yaml")))) {
    build.json(`${folder}/${name}.json`, describe(effect, texturePath(effect.texture)));
  }
}
