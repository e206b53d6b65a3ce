# Stage 30: the soldier the hero has just saved thanks him with armor 3; the hero would rather have the
# blood wiped off it, since blood makes him dizzy, and Aron wonders what he has been looking at in all his
# fights. The soldier walks off and the armor is granted in the end (stages.story). Lines:
# data/texts/story_30.tsv.
scene 30 -

# The hero's bubble is centred before the soldier comes in.
step 1
	center
	arrive npc_soldier_1_show_right
	say left player 1 1 pause

step 2 say right soldier 3 pause
step 3 say right soldier 2 show
step 4 armor_notice 3 3

step 5
	center
	say left player 1 show

step 6
	center
	say left player 2 show

step 7 say right soldier 1 show

# The hero turns to Aron behind him, and back to the soldier for his thanks.
step 8
	turn hero
	say left aron 3 show cyan

step 9
	center
	turn hero
	say left player 1 show white
