// SPDX-License-Identifier: GPL-3.0-or-later
// The core's interface as web/bindings.cpp exports it.
declare module 'quorvanz-core' {
  export interface ReadoutTextSet {
    apparentLength: string; realLeft: string; realRight: string;
    apparentLeft: string; apparentRight: string; lorentz: string;
  }
  export interface ViewGeometry {
    realLeft: number; realWidth: number; split: boolean; apparentLeft: number;
    apparentWidth: number; cut: number; leftWidth: number; rightWidth: number;
    seenRear: number; seenFront: number;
  }
  export interface DiagramScene {
    measuredRear: number; measuredFront: number;
    rearFromX: number; rearFromY: number; rearToX: number; rearToY: number;
    frontFromX: number; frontFromY: number; frontToX: number; frontToY: number;
    lightLeftToX: number; lightLeftToY: number; lightRightToX: number; lightRightToY: number;
    rearEventX: number; rearEventY: number; frontEventX: number; frontEventY: number;
    rearOnPlot: boolean; frontOnPlot: boolean;
  }
  export interface DiagramTexts {
    gamma: string; hasDoppler: boolean; dopplerApproaching: string; dopplerReceding: string;
    approachingShown: boolean; recedingShown: boolean; speedApproaching: string; speedReceding: string;
    rearCtAgo: string; rearX: string; frontCtAgo: string; frontX: string;
    measured: string; contracted: boolean;
  }
  export interface KeyRow { key: string; act: string; sourceKey: string; }
  export interface KeyRows { size(): number; get(i: number): KeyRow; delete(): void; }
  export interface InfoBlock { kind: number; text: string; formula: number; }
  export interface InfoBlocks { size(): number; get(i: number): InfoBlock; delete(): void; }
  export interface RunPacing {
    advanceTo(pace: number, nowMs: number): boolean;
    paused(beginMs: number, endMs: number): void;
    ended(): boolean;
    steps(): number;
    delete(): void;
  }
  export interface PlaceTick { x: number; n: number; text: string; }
  export interface TextSize { width: number; height: number; }
  export interface Box { left: number; top: number; width: number; height: number; }
  export interface EdgeMark {
    shown: boolean; tailX: number; tailY: number; tipX: number; tipY: number; words: Box;
    twoLines: boolean; clear: boolean;
  }
  export interface PlotTextSizes {
    timeNumbers: TextSize[]; placeNumbers: TextSize[]; axisName: TextSize;
    rearMark: TextSize; frontMark: TextSize; rearMarkTwoLines: TextSize;
    frontMarkTwoLines: TextSize; eventsShown: boolean; fitTimeNumbers: boolean;
  }
  export interface PlotTextPlaces {
    timeNumbers: Box[]; axisName: Box; axisNameClear: boolean; rearMark: EdgeMark; frontMark: EdgeMark;
    placeNumbers: (Box & { shown: boolean })[];
  }
  export interface DiagramPanel {
    lineHeight: number; seenRowTop: number; measuredRowTop: number;
    nowY: number; plotBottom: number; height: number; shift: number;
  }
  export interface Core {
    setDecimalSeparator(separator: string): void;
    start(speedSlider: number): void;
    setSpeed(speedSlider: number): void;
    placeAtStart(): void;
    setWorld(index: number): void;
    world(): number;
    placeFront(front: number): void;
    realFront(): number;
    frontOfSliderPosition(position: number): number;
    sliderPositionOfFront(front: number): number;
    viewCase(): number;
    readoutTexts(): ReadoutTextSet;
    restLengthText(): string;
    betaText(): string;
    frontTextOfSliderPosition(position: number): string;
    viewGeometry(asSeen: boolean): ViewGeometry;
    diagramScene(): DiagramScene;
    diagramTexts(): DiagramTexts;
    yOfCtAgo(ctAgo: number): number;
    momentFront(index: number): number;
    placeTicks(): PlaceTick[];
    timeTickText(n: number): string;
    yOfTimeTick(n: number): number;
    agoTexts(): { rear: string; front: string };
    plotTexts(sizes: PlotTextSizes): PlotTextPlaces;
    diagramPanel(fontPixels: number): DiagramPanel;
    diagramRowTexts(nowWidth: number, seenWidth: number, measuredWidth: number,
      answerHidden: boolean): Record<'now' | 'seen' | 'measured', { left: number; row: number; clear: boolean }>;
    rowScaleTexts(widths: number[]): number[];
    lineHeight(fontPixels: number): number;
    projectorRows(fontPixels: number, widths: Record<string, number>): Record<
      'realLength' | 'realLeft' | 'realRight' | 'seenLeft' | 'seenRight' | 'seenLength' | 'caption' |
      'rowLabelReal' | 'rowLabelSeen' | 'restLengthName' | 'seenLengthName', Box> & { margin: number };
    runLengthText(pace: number): string;
    runDurationMs(pace: number): number;
    infoTitle(): string;
    helpText(): string;
    keyTable(translate: (source: string) => string): KeyRows;
    infoColumn(right: boolean): InfoBlocks;
    infoApproachingLabel(): string;
    infoRecedingLabel(): string;
    RunPacing: new (startMs: number) => RunPacing;
    restLength: number; observerX: number; startFront: number; endFront: number;
    viewTop: number; apparentTop: number; pictureHeight: number;
    diagramWidth: number; diagramHeight: number; diagramNowY: number; diagramSeenRowY: number;
    diagramMeasuredTop: number; diagramMeasuredHeight: number; diagramPlotBottom: number;
    diagramPlotCt: number; diagramTickCt: number; diagramTimeScale: number; worldCount: number;
    diagramLastTimeTick: number; diagramPlaceTickLength: number; diagramArrowHead: number;
    scaleTop: number; scaleHeight: number; scaleTickLength: number; scaleLabelGap: number;
  }
  export default function createCore(): Promise<Core>;
}
