# Stage 14: a warrior of the wolf tribe runs up. Monsters have laid his kingdom waste; he names himself
# Aron, seeks his scattered comrades and asks to travel with the party. He joins it when the scene ends
# (stages.story). Lines: data/texts/story_14.tsv; until he gives his name his plate is "???".
# Every line of the hero stands in the centred bubble, placed before anything else in its step.
scene 14 aron

step 1
	center
	arrive npc_friend_4_show_right
	say left player 1 pause

step 2 say left duncan 2 show cyan
step 3 say right ? 2 pause
step 4 say right ? 3 show
step 5 say right ? 3 show

step 6
	center
	say left player 2 show white

step 7 say left duncan 3 show cyan
step 8 say right aron 2 show
step 9 say right aron 2 show
step 10 say left duncan 2 show cyan
step 11 say left duncan 2 show
