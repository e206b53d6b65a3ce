# Stage 19: the Ent, a spirit of the forest that is turning into a monster, chooses to live on as a will
# beside the hero: the first summon. It fades away in a white flash, and Pudy sends the hero to the village
# to take it up. The summons open when the scene ends (stages.story). Lines: data/texts/story_19.tsv.
scene 19 summon

step 1
	arrive npc_ent_show_right
	say left player 1 pause center

step 2 say right ent 3 pause white
step 3 say left player 1 center
step 4 say left pudy 1 cyan
step 5 say right ent 3
step 6 say right ent 1

# From here the hero's lines place the centred bubble before they show it.
step 7
	center
	say left player 2 show white

step 8 say right ent 2
step 9 say right ent 3

step 10
	center
	say left player 3 show white

step 11 say right ent 2
step 12 say right ent 2

step 13
	center
	say left player 1 show white

step 14 say right ent 2
step 15 say right ent 2

step 16
	center
	say left player 3 show white

step 17 say right ent 2

# The Ent's box: the summon's level up by one, held four seconds.
step 18 reward summon_ent_first_get 4

# Its farewell: it walks off fading, then the white flash.
step 19
	say right ent 2
	wait 1
	npc npc_ent_go_left_and_hide
	wait 0.5
	fx bg_white_on_void_2
	wait 0.5
	next

step 20
	center
	say left player 3 show white

# The hero turns to Pudy behind him.
step 21
	turn hero
	say left pudy 3 show cyan

step 22 say left pudy 2 show cyan

# The button first, then he turns back the way the party goes.
step 23
	center
	say left player 1 show white
	wait 0.5
	next
	turn hero
