# Stage 400: Ares falls and reels. Robin spares him: true strength is the will to protect what is precious,
# and he sends him back to his own world. Ares warns that they will meet again as enemies and walks off; the
# hero turns to Robin, who wonders whether he chose wrongly, and both turn to the last fight, against Chaos.
# Armor 7 is owned when the scene ends (stages.story). Lines: data/texts/story_400.tsv.
#
# Ares is one figure: the stage's boss (the devil boss in the skin "ares"), still standing when the scene
# starts (he plays no death while this scene is ahead). Step 2 reels him and steps him aside. Steps 9 and
# 18 place and walk off boss_king_2_obj, the demon king's second figure, which for this scene is that boss:
# Ares stands 250 right of the hero from step 9 and walks off and out of sight at step 18.
scene 400 ares

step 1
	arrive
	say left player 1 pause center white

step 2
	monster devil_groggy
	monster lilith_pos_x_left
	say right ares 1 pause

step 3 say right ares 3
step 4 say left robin 2 show cyan
step 5 say left robin 3 show cyan
step 6 say left robin 2 show cyan
step 7 say right ares 1
step 8 say left robin 2 show cyan

step 9
	npc boss_king_2_idle
	say right ares 1

step 10 say left robin 3 show cyan
step 11 say right ares 1
step 12 say left robin 2 show cyan
step 13 say left robin 2 show cyan
step 14 say right ares 2
step 15 say right ares 2
step 16 say left robin 3 show cyan
step 17 say right ares 1

# Ares walks off to the right; the hero turns round to Robin, and back to the road in step 22.
step 18
	npc boss_king_2_obj_go_right_and_hide
	turn hero
	say left player 1 show center white

step 19 say left robin 3 show cyan
step 20 say left player 3 show center white
step 21 say left robin 3 show cyan

step 22
	turn hero
	say left player 1 show center white
